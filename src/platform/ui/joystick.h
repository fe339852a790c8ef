#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/pointer_listeners.h"

namespace tumbleyard {

class UiRect;

// An on-screen stick, touched through the graphics on and below its object. A KeyBinding beside it gives it keys.
//
// Fields: handle (the path of a UiRect centred in its parent, which is the stick's base: full tilt is half the base's
// width), range (how far the handle is shown to go, as a share of that, 0.6), deadZone (a share too, 0.1), axes (both,
// horizontal, vertical).
class Joystick : public Component, public PressListener, public DragListener {
public:
    enum class Axes { Both, Horizontal, Vertical };

    void Describe(Fields& fields) override;
    void OnDisable() override { Release(); }

    // At most 1 long; zero at rest.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    bool IsPressed() const { return _finger.has_value(); }
    // Back to the centre. The finger that holds it has to come down anew, unless the stick was also hidden: then the
    // finger, still down, takes up the stick that is shown again in its place.
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool TakesUpAHeldFinger() const override { return true; }

private:
    Vec2 TiltOf(const PointerEvent& event) const;
    void Tilt(Vec2 tilt);
    float Radius() const;

    Ref<UiRect> _handle;
    float _range = 0.6f;
    float _deadZone = 0.1f;
    Axes _axes = Axes::Both;
    std::optional<int> _finger;
    Vec2 _direction;
};

}  // namespace tumbleyard
