/*
 * Applies a layout to a piece of UI each time Refresh is called. Initialize has to run first, as
 * it fetches the rectangle that the position, size and safe area adapters write to. Three of the
 * adapters choose between two stored values by isLow, while the safe area adapter works from the
 * screen alone.
 */
#include "core/ratio/ui_ratio.h"

#include "platform/content/fields.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard::Core {

void UIRatio::Initialize() {
    _transform = GetObject().Get<UiRect>();
}

void UIRatioPosition::Describe(Fields& fields) {
    fields.Required("lowPosition", _lowPosition);
    fields.Required("largePosition", _largePosition);
}

void UIRatioPosition::Refresh(bool isLow) {
    _transform->SetAnchoredPosition(isLow ? _lowPosition : _largePosition);
}

void UIRatioScale::Describe(Fields& fields) {
    fields.Optional("lowScale", _lowScale);
    fields.Optional("largeScale", _largeScale);
}

void UIRatioScale::Refresh(bool isLow) {
    GetObject().SetLocalScale(Vec2(isLow ? _lowScale : _largeScale));
}

void UIRatioSize::Describe(Fields& fields) {
    fields.Required("lowSize", _lowSize);
    fields.Required("largeSize", _largeSize);
}

void UIRatioSize::Refresh(bool isLow) {
    _transform->SetSize(isLow ? _lowSize : _largeSize);
}

void UISafeArea::Describe(Fields& fields) {
    fields.Optional("isConformX", _isConformX);
    fields.Optional("isConformY", _isConformY);
}

void UISafeArea::Refresh(bool /*isLow*/) {
    const auto& screen = Use<tumbleyard::Screen>();
    // Dividing by the screen size turns the area into anchors: on a screen 2000 wide, a safe area
    // from 100 to 1900 gives 0.05 and 0.95.
    const Vec2 safeMin = screen.SafeArea().min / screen.Size();
    const Vec2 safeMax = screen.SafeArea().max / screen.Size();
    // An axis that does not conform spans the whole parent, from 0 to 1.
    const Vec2 min(_isConformX ? safeMin.x : 0, _isConformY ? safeMin.y : 0);
    const Vec2 max(_isConformX ? safeMax.x : 1, _isConformY ? safeMax.y : 1);
    // With a negative share the previous anchors stay.
    if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) _transform->SetAnchors(min, max);
}

}  // namespace tumbleyard::Core
