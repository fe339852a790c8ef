/*
 * Turns presses and hovering into one number, _lift, that Update eases between -1 and 1 and
 * LookFor turns into scale and brightness. Responds decides both whether a control reacts visibly
 * and whether a click counts.
 */
#include "platform/ui/control.h"

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/content/fields.h"
#include "platform/ui/canvas_group.h"

namespace tumbleyard {

namespace {

constexpr float kLiftPerSecond = 14;
// A large control grows by this many units rather than by the fraction.
constexpr float kHoverGrowth = 0.04f;
constexpr float kMaxHoverGrowthUnits = 7;
constexpr float kPressShrinkFactor = 2;
constexpr float kPressDarkening = 0.14f;
constexpr float kTintedHoverDarkening = 0.05f;
constexpr float kDisabledBrightness = 0.74f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("feedback", _feedback);
    fields.Optional("sound", _sound);
    fields.Operation("SetInteractable", &Control::SetInteractable);
}

void Control::OnDisable() {
    _lift = 0;
}

void Control::Update() {
    const float target = _presses > 0 ? -1 : _hovered ? 1 : 0;
    // Real time keeps the feedback moving while game time stands still. A control that stops
    // responding eases back to rest.
    _lift = MoveTowards(_lift, target != 0 && Responds() ? target : 0, kLiftPerSecond * Time().RealDelta());
}

void Control::OnPointerDown(const PointerEvent&) {
    // Counted even while it does not respond, so that each release finds its press when several
    // fingers are down.
    ++_presses;
    // Shown at once, or the quickest tap would not be seen.
    if (Responds()) _lift = -1;
}

void Control::OnPointerUp(const PointerEvent&) {
    _presses = std::max(_presses - 1, 0);
}

Control::Look Control::LookFor(Vec2 size) const {
    if (_feedback == Feedback::None) return {};
    const float pressed = std::max(-_lift, 0.f);
    const float hovered = std::max(_lift, 0.f);
    const float brightness = _interactable ? 1 - kPressDarkening * pressed : kDisabledBrightness;
    if (_feedback == Feedback::Tint) return {1, brightness - kTintedHoverDarkening * hovered};
    // At 100 units wide, hovering gives 1.04 and pressing 0.92; at 700, 7 / 700 limits that to
    // 1.01 and 0.98. The 1 keeps an empty size from dividing by zero.
    const float growth = std::min(kHoverGrowth, kMaxHoverGrowthUnits / std::max({size.x, size.y, 1.f}));
    return {1 + growth * (hovered - kPressShrinkFactor * pressed), brightness};
}

bool Control::AcceptClick() const {
    if (!Responds()) return false;
    Use<Audio>().Play(_sound);
    return true;
}

bool Control::Responds() const {
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

}  // namespace tumbleyard
