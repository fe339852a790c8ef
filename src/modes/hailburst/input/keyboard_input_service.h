/*
 * Declares the keyboard source of the hero's input, which keeps jump state in flags between key
 * events and reads the direction on demand.
 */
#pragma once

#include <optional>

#include "modes/hailburst/input/input_service.h"
#include "platform/base/math.h"
#include "platform/input/input_actions.h"
#include "platform/scene/routine.h"
#include "platform/scene/tracked.h"

namespace tumbleyard {
class World;
}

namespace tumbleyard::Hailburst {

// Reads W, A, S, D and Space directly, for a game without on-screen controls.
class KeyboardInputService : public IInputService, public Tracked {
public:
    explicit KeyboardInputService(World& world) : _world(world) {}

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    Vec2 MoverAxis() const override { return _mover->Value(); }
    // Stays true from the press to the release, not just for one frame; `_isPress` joins it a
    // frame later.
    bool IsJumpButtonPressDown() const override { return _isPressDown; }
    bool IsJumpButtonPress() const override { return _isPress; }
    bool IsJumpButtonPressUp() const override { return _isPressUp; }

    void SetJumpButtonPressDown();
    void SetJumpButtonPressUp();

private:
    Routine TryNextFrame();

    World& _world;
    // Empty until Initialize, which needs the world to build it.
    std::optional<InputActionMap> _playerInput;
    // Points to an action of `_playerInput`, so MoverAxis must not be called before Initialize.
    const InputAction* _mover = nullptr;
    bool _isPressDown = false;
    bool _isPress = false;
    bool _isPressUp = false;
    WindowHolds _holds;
};

}  // namespace tumbleyard::Hailburst
