/*
 * Turns one finger, or the direction keys, into a direction and a handle position. The first press
 * claims the stick, and events from others are ignored until it is released. Press and drag share
 * one path, from TiltOf to Tilt, so the stick tilts on the first touch.
 */
#include "platform/ui/joystick.h"

#include "platform/content/fields.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_rect.h"

namespace tumbleyard {

void Joystick::Describe(Fields& fields) {
    fields.Required("handle", _handle);
    fields.Optional("range", _range);
    fields.Optional("deadZone", _deadZone);
    fields.Optional("axes", _axes);
    fields.Check("deadZone", _deadZone >= 0 && _deadZone < 1, "must be from 0 to below 1");
    fields.CheckLoaded(
        "handle", [this] { return _handle->GetObject().Parent() != nullptr; }, "must be a child of the stick's base");
}

void Joystick::Release() {
    _finger.reset();
    Tilt({});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.finger;
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_finger == event.finger) Tilt(TiltOf(event));
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_finger == event.finger) Release();
}

Vec2 Joystick::TiltOf(const PointerEvent& event) const {
    // The flags become factors of 1 or 0: a vertical stick multiplies by (0, 1), which drops
    // sideways movement before the length is clamped.
    const Vec2 allowed(_axes != Axes::Vertical, _axes != Axes::Horizontal);
    if (event.FromKeys()) return Normalized(event.keyDirection * allowed);
    if (Radius() <= 0) return {};
    const Object* base = _handle->GetObject().Parent();
    const Vec2 offset = Use<Ui>().ToLocal(*base, event.position) - UiRect::AreaOf(base).Centre();
    return ClampLength(offset * allowed / Radius(), 1);
}

void Joystick::Tilt(Vec2 tilt) {
    // The dead zone silences only the reported direction. At a tilt of 0.08 with a zone of 0.1 the
    // handle still moves.
    _direction = Length(tilt) > _deadZone ? tilt : Vec2();
    if (_handle) _handle->SetAnchoredPosition(tilt * Radius() * _range);
}

float Joystick::Radius() const {
    return UiRect::AreaOf(_handle->GetObject().Parent()).Size().x / 2;
}

}  // namespace tumbleyard
