#pragma once

#include "modes/hailburst/composition/activable_component.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_listeners.h"

namespace tumbleyard {
class Joystick;
}

namespace tumbleyard::Hailburst {

// Turns presses into flags; a press or a release shows in its own frame and the next.
class JumpButton : public Component, public PressListener {
public:
    void OnDisable() override { _isPressDown = _isPress = _isPressUp = false; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool IsPressDown() const { return _isPressDown; }
    bool IsPress() const { return _isPress; }
    bool IsPressUp() const { return _isPressUp; }

private:
    Routine Pulse(bool JumpButton::*flag);

    bool _isPressDown = false;
    bool _isPress = false;
    bool _isPressUp = false;
};

// The on-screen stick and jump button.
class InputWindow : public ActivableComponent {
public:
    void Describe(Fields& fields) override;

    Joystick& GetJoystick() const { return *_joystick; }
    JumpButton& GetJumpButton() const { return *_jumpButton; }

private:
    Ref<Joystick> _joystick;
    Ref<JumpButton> _jumpButton;
};

}  // namespace tumbleyard::Hailburst
