/*
 * Shows the chosen option and, on a click, builds a list from copies of the objects that content
 * names. Open copies the list and then its item for each option, and Close destroys that copy, so
 * the originals serve again next time. Choosing an option, clicking outside, Escape and disabling
 * the control all end in Close.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

namespace {

// Above the canvas that the dropdown is on, but below one of the next thousand, such as a loading screen.
constexpr int kListOrderLead = 500;
constexpr float kBlockerSize = 20000;

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("options", _options);
    fields.Optional("value", _value);
    fields.Required("caption", _caption);
    fields.Required("list", _list);
    fields.Required("item", _item);
    // Also rejects an empty list of options, on which the clamp and ShowValue could not work.
    fields.Check("value", _value >= 0 && _value < std::ssize(_options), "must be the index of an option");
    fields.CheckLoaded(
        "item",
        [this] { return _item->GetObject().Parent() == _list && _item->GetObject().FindInChildren<Text>(Among::All); },
        "must be a child of the list and have a Text");
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::Update() {
    Control::Update();
    // Taken, so that nothing else hears it: a window beneath would close too.
    Input& input = Use<Input>();
    if (!IsOpen() || !input.KeyDown(Key::Escape)) return;
    input.TakeKey(Key::Escape);
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsOpen()) {
        Close();
    } else if (AcceptClick()) {
        Open();
    }
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping: with 3 options and value 2, setting 9 stays at 2 and raises
    // nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    ShowValue();
}

void Dropdown::Open() {
    Object& list = GetWorld().Instantiate(*_list, {.parent = _list->Parent()});
    _openList = &list;
    // The copied list has its own copy of the item, found by the place the original has among its
    // siblings.
    Object& pattern = *list.Children()[_item->GetObject().SiblingIndex()];
    for (int i = 0; i < std::ssize(_options); ++i) {
        Object& item = GetWorld().Instantiate(pattern, {.parent = &list});
        item.SetName(_options[i]);
        item.FindInChildren<Text>(Among::All)->SetText(_options[i]);
        item.Get<Button>().OnClick.Add(this, [this, i] {
            // Closed first, so that a listener to the new value finds the dropdown shut.
            Close();
            SetValue(i);
        });
    }
    // Kept until every option is copied from it, then removed so that it does not show as one more
    // entry.
    pattern.DestroyNow();

    const Canvas* below = GetObject().FindInParents<Canvas>();
    if (below) list.Add<Canvas>().SetSortingOrder(below->SortingOrder() + kListOrderLead);
    AddBlocker();
    list.SetActive(true);
}

void Dropdown::Close() {
    // Cleared before the list goes, so a second Close does nothing.
    if (Object* list = std::exchange(_openList, nullptr)) list->Destroy();
}

void Dropdown::AddBlocker() {
    Object& blocker = GetWorld().Create("Outside", _openList);
    // As the first child it lies behind the options, which therefore get their clicks before it
    // does.
    blocker.SetSiblingIndex(0);
    UiRect& rect = blocker.Add<UiRect>();
    // Otherwise a layout on the list would give it a place among the options.
    rect.SetIgnoresLayout(true);
    rect.SetSize(Vec2(kBlockerSize));
    blocker.Add<TouchArea>();
    blocker.Add<Button>().OnClick.Add(this, &Dropdown::Close);
}

void Dropdown::ShowValue() {
    _caption->SetText(_options[_value]);
}

}  // namespace tumbleyard
