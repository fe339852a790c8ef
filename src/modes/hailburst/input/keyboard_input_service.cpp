/*
 * Feeds the jump flags from the Space key's events and switches the whole key map off while
 * windows cover the controls. Initialize has to come first, as the other calls use the map it
 * creates.
 */
#include "modes/hailburst/input/keyboard_input_service.h"

#include "platform/input/key.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace tumbleyard::Hailburst {

void KeyboardInputService::Initialize() {
    _playerInput.emplace(_world, "Keyboard");
    _mover = &_playerInput->AddDirection("Mower", Key::W, Key::S, Key::A, Key::D);
    InputAction& jump = _playerInput->AddButton("Jump", Key::Space);
    jump.Started.Add(this, &KeyboardInputService::SetJumpButtonPressDown);
    jump.Cancelled.Add(this, &KeyboardInputService::SetJumpButtonPressUp);
    _playerInput->Enable();
}

void KeyboardInputService::Activate() {
    // With two windows open, the first close leaves the keys off and the second turns them on.
    if (_holds.Close()) _playerInput->Enable();
}

void KeyboardInputService::Deactivate() {
    _holds.Open();
    _playerInput->Disable();
}

void KeyboardInputService::SetJumpButtonPressDown() {
    _isPressDown = true;
    _isPressUp = false;
    _world.Tasks().Start(this, TryNextFrame());
}

void KeyboardInputService::SetJumpButtonPressUp() {
    _isPressDown = _isPress = false;
    _isPressUp = true;
}

Routine KeyboardInputService::TryNextFrame() {
    co_await NextFrame();
    // The key may be up again by now.
    _isPress = _isPressDown;
}

}  // namespace tumbleyard::Hailburst
