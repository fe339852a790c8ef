#include "modes/hailburst/input/mobile_input_service.h"

#include <algorithm>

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
    _holds = std::max(_holds - 1, 0);
    if (_holds == 0) _inputWindow->Activate();
}

void MobileInputService::Deactivate() {
    ++_holds;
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
