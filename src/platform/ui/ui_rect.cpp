/*
 * Works out where a UI object's rectangle lies and moves the object there. The result has two
 * parts: `_area`, the rectangle about the object's own position, and `_rest`, the position that
 * the layout gave. `PlaceIn` finds both from the anchors and `Occupy` from a slot, and
 * `ArrangeChildren` goes down the tree, parents first, because a child needs the area above it.
 * `SetSize` and `SetAnchors` go through `Rearrange`, which lays out at once or leaves a mark for
 * later.
 */
#include "platform/ui/ui_rect.h"

#include "platform/content/fields.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"

namespace tumbleyard {

namespace {

LayoutGroup* LayoutOf(const Object* object) {
    LayoutGroup* group = object ? object->Find<LayoutGroup>() : nullptr;
    return group && group->IsEnabled() ? group : nullptr;
}

}  // namespace

void UiRect::Describe(Fields& fields) {
    fields.Optional("anchor", _anchors);
    fields.Optional("at", _at);
    fields.Optional("size", _size);
    fields.Optional("margin", _margin);
    fields.Optional("pivot", _pivot);
    fields.Optional("fit", _fit);
    fields.Optional("ignoreLayout", _ignoreLayout);
    // A copy starts at its original's position, and must know how much of that the layout gave.
    if (!fields.IsLoading()) fields.Optional("rest", _rest);
}

void UiRect::OnEnable() {
    // Gives the object an area at once, before the marked layout has run. Inside a layout group
    // the anchors do not count, so there it waits for the group.
    if (!IsInLayout()) PlaceIn(AreaOf(GetObject().Parent()));
    MarkStale();
}

void UiRect::SetSize(Vec2 size) {
    if (size == _size) return;
    _size = size;
    Rearrange();
}

Vec2 UiRect::AnchoredPosition() const {
    // `_rest` already contains `_at`, so only what has moved the object since is added: at 20,
    // rest 100 and a local position of 110 give 30.
    return _at + GetObject().LocalPosition() - _rest;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    GetObject().SetLocalPosition(_rest + position - _at);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchors.min && max == _anchors.max) return;
    _anchors.min = min;
    _anchors.max = max;
    Rearrange();
}

Rect UiRect::AreaOf(const Object* object) {
    const UiRect* rect = object ? object->FindInParents<UiRect>() : nullptr;
    return rect ? rect->_area : Rect{};
}

UiRect& UiRect::Ensure(Object& object) {
    if (UiRect* rect = object.Find<UiRect>()) return *rect;
    return object.Add<UiRect>([](UiRect& rect) { rect._anchors = Anchors::Fill(); });
}

void UiRect::SetIgnoresLayout(bool ignores) {
    _ignoreLayout = ignores;
    MarkStale();
}

Vec2 UiRect::WantedSize(Vec2 room) {
    // A stretched axis with anchors 0 and 1, room 400, size 0 and margins of 32 in total comes to
    // 368. An axis that is not stretched ignores the margin here.
    Vec2 size = (_anchors.max - _anchors.min) * room + _size;
    for (int axis : {0, 1})
        if (Stretches(axis)) size[axis] -= _margin.Total()[axis];
    if (_fit == Fit::Width || _fit == Fit::Both) size.x = ContentSize(0).x;
    // Height comes after width, since text or a group may need the final width to tell its height.
    if (_fit == Fit::Height || _fit == Fit::Both) size.y = ContentSize(size.x).y;
    return glm::max(size, 0.f);
}

void UiRect::Occupy(const Rect& slot) {
    Resize(slot.Size());
    // Puts the area's lower corner on the slot's: a slot from 10 to 50 with pivot 0.5 has its area
    // from -20 to 20, so the rest is 30.
    const Vec2 rest = slot.min - _area.min;
    const int parentId = GetObject().Parent()->Id();
    // An unchanged slot leaves the position alone, so a child that something else is moving is not
    // pulled back by each layout.
    if (rest != _rest || parentId != _parentId) GetObject().SetLocalPosition(rest);
    _rest = rest;
    _parentId = parentId;
    ArrangeChildren(GetObject(), _area);
}

void UiRect::SetRootSize(Vec2 size) {
    _rootSize = size;
    Resize(size);
    MarkStale();
}

void UiRect::Arrange() {
    PlaceIn(AreaOf(GetObject().Parent()));
    ArrangeChildren(GetObject(), _area);
}

void UiRect::OnContentChanged() {
    if (_fit != Fit::None) Rearrange();
}

void UiRect::ArrangeChildren(const Object& object, const Rect& area) {
    LayoutGroup* group = LayoutOf(&object);
    if (group) group->Arrange(area);
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        UiRect* rect = child->Find<UiRect>();
        // The group has dealt with these already; placing them by their anchors would undo its
        // work.
        if (rect && group && !rect->_ignoreLayout) continue;
        if (rect) rect->PlaceIn(area);
        ArrangeChildren(*child, rect ? rect->_area : area);
    }
}

bool UiRect::IsInLayout() const {
    return !_ignoreLayout && LayoutOf(GetObject().Parent());
}

void UiRect::Rearrange() {
    if (IsActiveAndEnabled() && !IsInLayout()) {
        Arrange();
    } else {
        MarkStale();
    }
}

void UiRect::PlaceIn(const Rect& parentArea) {
    Object& object = GetObject();
    const bool hasParentArea = parentArea != Rect{};
    // The top of a screen canvas keeps the size from `SetRootSize`; with no area above it, its
    // anchors have nothing to measure.
    if (_rootSize && !hasParentArea) return;

    const Vec2 size = WantedSize(parentArea.Size());
    Resize(size);
    const Rect span = _margin.Inside(
        {parentArea.min + _anchors.min * parentArea.Size(), parentArea.min + _anchors.max * parentArea.Size()});
    // With anchors and pin at (0, 1), no margin, at (20, -20), size 96 and a parent corner at
    // (-200, 100), the centre pivot rests at (-132, 32), which puts the top left corner at (-180,
    // 80).
    const Vec2 rest = span.min + span.Size() * _anchors.pin + _at + (_pivot - _anchors.pin) * size;

    // An object that was handed from one rectangle to another stays where it was put.
    const int parentId = hasParentArea ? object.Parent()->Id() : 0;
    // Both ids must be set: a first placement, or one that enters or leaves the UI, still shifts
    // the object.
    const bool handedOver = _parentId != 0 && parentId != 0 && parentId != _parentId;
    if (rest != _rest && !handedOver) object.SetLocalPosition(object.LocalPosition() - _rest + rest);
    _rest = rest;
    _parentId = parentId;
}

Vec2 UiRect::ContentSize(float width) const {
    if (LayoutGroup* group = LayoutOf(&GetObject())) return group->PreferredSize(width);
    Graphic* graphic = GetObject().Find<Graphic>();
    return graphic ? graphic->PreferredSize(width) : _size;
}

}  // namespace tumbleyard
