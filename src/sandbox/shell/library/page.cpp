/*
 * Runs the tab of one category: it creates the cells, shows or hides their content and keeps at
 * most one of them selected. A click on a cell comes back through ChangeItem, which changes the
 * outline and the hand together. Initialize must run before cells are added or the page is opened
 * or closed, since those steps use the content root it stores.
 */
#include "sandbox/shell/library/page.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/translated_text.h"
#include "sandbox/shell/library/item.h"
#include "sandbox/shell/spawning/hand.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void ChooseStruct::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("icon", Icon);
    fields.Required("header", Header);
}

void UIContainer::Describe(Fields& fields) {
    fields.Required("item", Item);
}

void Page::Describe(Fields& fields) {
    fields.Required("itemPrefab", _itemPrefab);
    fields.Required("button", _button);
    fields.Required("image", _image);
    fields.Required("caption", _caption);
    fields.Required("backgroundImage", _backgroundImage);
    fields.Optional("selectedColor", _selectedColor);
    fields.Optional("normalColor", _normalColor);
}

void Page::Construct(Hand& hand) {
    _hand = hand;
}

void Page::Initialize(const ChooseStruct& category, UIContainer& content, std::function<void(Page&)> onOpen) {
    _type = category.Type;
    _contentPage = content;
    _image->SetSprite(category.Icon);
    _caption->Show(category.Header);
    _button->OnClick.Add(this, [this, onOpen = std::move(onOpen)] { onOpen(*this); });
}

Item& Page::AddNewItem(const BaseData& data) {
    Item& item = DIContainerRef::GetContainer().Instantiate(_itemPrefab, {.parent = _contentPage->Item});
    item.Initialize(data, std::bind_front(&Page::ChangeItem, this));
    return item;
}

void Page::OpenWindow() {
    _contentPage->GetObject().SetActive(true);
    _backgroundImage->SetColor(_selectedColor);
}

void Page::CloseWindow() {
    _contentPage->GetObject().SetActive(false);
    _backgroundImage->SetColor(_normalColor);
    ClearItem();
}

void Page::ChangeItem(const BaseData& data, Item& item) {
    // Compared before ClearItem, which resets _currentItem. With cell A selected, a click on A
    // clears it and ends here, while a click on B clears A, then selects B and gives its entry to
    // the hand.
    const bool wasSelected = _currentItem == &item;
    ClearItem();
    if (wasSelected) return;
    _currentItem = item;
    item.Select();
    _hand->AddDate(_type, data);
}

void Page::ClearItem() {
    if (_currentItem) _currentItem->Deselect();
    _currentItem = nullptr;
    // The hand is told even when no cell was selected, as when a page is closed right after its
    // creation.
    _hand->RemoveLastDate();
}

}  // namespace tumbleyard::Sandbox
