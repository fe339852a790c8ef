/*
 * Declares the on-screen source of the hero's input, a thin layer over the window's stick and jump
 * button.
 */
#pragma once

#include "modes/hailburst/input/input_service.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace tumbleyard {
class Joystick;
}

namespace tumbleyard::Hailburst {

class InputWindow;
class InputWindowFactory;
class JumpButton;

// Reads the on-screen controls, which keys can press too.
class MobileInputService : public IInputService {
public:
    // Must be called before Initialize, which uses the factory without a null test. Only the
    // address is kept, so the factory has to live until then.
    void Construct(InputWindowFactory& inputWindowFactory) { _inputWindowFactory = &inputWindowFactory; }

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    Vec2 MoverAxis() const override;
    bool IsJumpButtonPressDown() const override;
    bool IsJumpButtonPress() const override;
    bool IsJumpButtonPressUp() const override;

private:
    InputWindowFactory* _inputWindowFactory = nullptr;
    Ref<InputWindow> _inputWindow;
    Ref<Joystick> _joystick;
    Ref<JumpButton> _jumpButton;
    // Counts the covering windows, so the controls return with the last close.
    WindowHolds _holds;
};

}  // namespace tumbleyard::Hailburst
