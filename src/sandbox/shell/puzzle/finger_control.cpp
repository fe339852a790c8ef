/*
 * Turns pointer input into aiming and single shots. FingerFollowInput raises start, end and update
 * events from its frame update, and CharacterFingerControl passes them on to the character's input
 * listener. Control begins only after a short delay, because the listener is looked up then;
 * losing, winning or being disabled removes the handlers, and a revive starts the delay again.
 */
#include "sandbox/shell/puzzle/finger_control.h"

#include "platform/content/fields.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/simulation/character/character.h"

namespace tumbleyard::Sandbox {
namespace {

// Long enough for the character to have taken its gun.
constexpr double kEnableDelay = 0.001;
// Below this length a vector has no usable direction, and normalizing it would divide by almost
// zero.
constexpr float kTiny = 0.00001f;

}  // namespace

void FingerFollowInput::Update() {
    if (Use<Ui>().IsPointerOverUi()) return;
    const Input& input = Use<Input>();
    // The press is handled before the hold, so on the press frame InputStarted comes first and
    // InputUpdated already finds the press position stored.
    if (input.PointerDown()) {
        InputStarted.Raise();
        FingerPosition = input.PointerPosition();
    }
    if (input.PointerUp()) {
        InputEnded.Raise();
        FingerPosition = input.PointerPosition();
    }
    if (input.PointerHeld()) {
        InputUpdated.Raise();
        FingerPosition = input.PointerPosition();
    }
}

void CharacterFingerControl::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("characterPosition", _characterPosition);
    fields.Required("aim", _aim);
    fields.Required("input", _input);
}

void CharacterFingerControl::OnEnable() {
    EnableControl();
}

void CharacterFingerControl::EnableControl() {
    StartRoutine(EnableProcess());
}

Routine CharacterFingerControl::EnableProcess() {
    co_await Seconds(kEnableDelay);
    _listener = _character->GetObject().Find<IInputListener>();
    // However often it is enabled, a release fires one shot.
    DisableControl();
    _input->InputStarted.Add(this, &CharacterFingerControl::OnInputStart);
    _input->InputUpdated.Add(this, &CharacterFingerControl::OnInputUpdate);
    _input->InputEnded.Add(this, &CharacterFingerControl::OnInputEnd);
}

void CharacterFingerControl::DisableControl() {
    // The reference may be empty by the time this runs, and then there is nothing to unsubscribe
    // from.
    if (!_input) return;
    _input->InputStarted.Remove(this);
    _input->InputUpdated.Remove(this);
    _input->InputEnded.Remove(this);
}

void CharacterFingerControl::OnInputStart() {
    _listener->StartAttack();
    _aim->SetActive(true);
}

void CharacterFingerControl::OnInputUpdate() {
    const Vec2 finger = _cameraConverter->ScreenToWorldPoint(_input->FingerPosition);
    const Vec2 toFinger = finger - _characterPosition->Position();
    // Only the direction counts, not the distance: a finger 3 right of and 4 above the character
    // gives (0.6, 0.8), and LookAt gets 0.6. A finger right on the character gives a zero aim.
    const Vec2 aim = Length(toFinger) <= kTiny ? Vec2{} : Normalized(toFinger);
    _listener->InputAim(aim);
    _listener->LookAt(aim.x);
    _aim->SetPosition(finger);
}

void CharacterFingerControl::OnInputEnd() {
    _listener->StopAttack();
    // The attack begun at the press is ended first, and then the single shot is asked for.
    _listener->MakeOneAttack();
    _aim->SetActive(false);
}

}  // namespace tumbleyard::Sandbox
