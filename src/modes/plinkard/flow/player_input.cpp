/*
 * Turns touches into aiming and shooting. A press enters Hold, drags and LateUpdate turn the hand,
 * and a release fires or lowers the gun. Initialize and SetCharacter must run before the first
 * accepted press, as the handlers use the camera and the character unchecked.
 */
#include "modes/plinkard/flow/player_input.h"

#include "modes/plinkard/shooter/character.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"

namespace tumbleyard::Plinkard {

void PlayerInput::Initialize() {
    _mainCameraCached = Use<Drawing>().MainCamera();
}

void PlayerInput::SetCharacter(Character& character) {
    _character = character;
}

void PlayerInput::OnPointerDown(const PointerEvent& event) {
    if (_state == InputState::Disable) return;
    _state = InputState::Hold;
    _lastPointerPosition = _mainCameraCached->ScreenToWorldPoint(event.position);
    _character->StartAiming(_lastPointerPosition);
}

void PlayerInput::OnDrag(const PointerEvent& event) {
    // A press refused while disabled does not become a hold, so its later drags are ignored too,
    // even if SetState(Enable) comes meanwhile.
    if (_state != InputState::Hold) return;
    _lastPointerPosition = _mainCameraCached->ScreenToWorldPoint(event.position);
    _character->RotateHand(_lastPointerPosition);
}

void PlayerInput::LateUpdate() {
    // Aims again each frame at the last world point, so the hand keeps turning towards it when no
    // drag arrives.
    if (_state == InputState::Hold) _character->RotateHand(_lastPointerPosition);
}

// A finger that lets go fires. One that is lost, as when the window loses the focus, only lowers the gun.
void PlayerInput::OnPointerUp(const PointerEvent& event) {
    if (_state != InputState::Hold) return;
    _state = InputState::Enable;
    if (event.cancelled) {
        _character->StopAiming(_lastPointerPosition);
    } else {
        _character->Shoot(_lastPointerPosition);
    }
}

}  // namespace tumbleyard::Plinkard
