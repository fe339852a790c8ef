/*
 * Creates the on-screen controls and answers input queries straight from them, keeping no press
 * state of its own. Initialize must run before anything else here.
 */
#include "modes/hailburst/input/mobile_input_service.h"

#include "modes/hailburst/composition/factories.h"
#include "modes/hailburst/input/input_window.h"
#include "platform/ui/joystick.h"

namespace tumbleyard::Hailburst {

void MobileInputService::Initialize() {
    _inputWindow = _inputWindowFactory->Create();
    _joystick = _inputWindow->GetJoystick();
    _jumpButton = _inputWindow->GetJumpButton();
}

void MobileInputService::Activate() {
    if (_holds.Close()) _inputWindow->Activate();
}

void MobileInputService::Deactivate() {
    _holds.Open();
    // The stick is let go before its window is shut, so that a direction held at that moment does
    // not carry on. JumpButton clears its own flags in OnDisable.
    _joystick->Release();
    _inputWindow->Deactivate();
}

Vec2 MobileInputService::MoverAxis() const {
    return _joystick->Direction();
}

bool MobileInputService::IsJumpButtonPressDown() const {
    return _jumpButton->IsPressDown();
}

bool MobileInputService::IsJumpButtonPress() const {
    return _jumpButton->IsPress();
}

bool MobileInputService::IsJumpButtonPressUp() const {
    return _jumpButton->IsPressUp();
}

}  // namespace tumbleyard::Hailburst
