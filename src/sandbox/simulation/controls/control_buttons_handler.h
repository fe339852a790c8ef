#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Joystick;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class SlideInput;

// Holds the on-screen inputs that steer a character. Fields: joystick, aimJoystick, slideInput.
class ControlButtonsHandler : public Component {
public:
    void Describe(Fields& fields) override;

    Joystick* GetJoystick() const { return _joystick; }
    Joystick* AimJoystick() const { return _aimJoystick; }
    SlideInput* GetSlideInput() const { return _slideInput; }

private:
    Ref<Joystick> _joystick;
    Ref<Joystick> _aimJoystick;
    Ref<SlideInput> _slideInput;
};

}  // namespace tumbleyard::Sandbox
