/*
 * Turns pointer events on the jump button into a held flag and two short pulses, which are polled
 * once a frame.
 */
#include "modes/hailburst/input/input_window.h"

#include "platform/content/fields.h"
#include "platform/ui/joystick.h"

namespace tumbleyard::Hailburst {

void JumpButton::OnPointerDown(const PointerEvent&) {
    _isPress = true;
    StartRoutine(Pulse(&JumpButton::_isPressDown));
}

void JumpButton::OnPointerUp(const PointerEvent&) {
    _isPress = false;
    StartRoutine(Pulse(&JumpButton::_isPressUp));
}

// The member pointer lets one routine serve both the press and the release flag.
Routine JumpButton::Pulse(bool JumpButton::*flag) {
    this->*flag = true;
    co_await NextFrame();
    this->*flag = false;
}

void InputWindow::Describe(Fields& fields) {
    fields.Required("joystick", _joystick);
    fields.Required("jumpButton", _jumpButton);
}

}  // namespace tumbleyard::Hailburst
