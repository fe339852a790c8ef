/*
 * Switches an animated character between resting, steered, dragged and dead, each a state in the
 * movement layer of its machine. A drop leaves that layer empty; Update then adds up the time the
 * body lies calmly and at last puts it back to rest. Construct has to come before any drag,
 * because it supplies the camera converter and the control state.
 */
#include "sandbox/simulation/character/animated_character.h"

#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/joystick.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"

namespace tumbleyard::Sandbox {

void CharacterStayState::Enter() {
    _character.SetBonesActive(true);
    // FastEnter starts out true, for the rest entered in Init; Update clears it before a return
    // from a drop.
    _character.SetAnimationState(FastEnter ? CharacterAnimationState::FastStay : CharacterAnimationState::SlowStay);
}

CharacterControlState::CharacterControlState(BaseCharacter& character, ControlButtonsHandler& buttonsHandler,
                                             CameraController& cameraController)
    : _character(character), _buttonsHandler(buttonsHandler), _cameraController(cameraController) {}

void CharacterControlState::Enter() {
    _cameraController->BeginFollowTarget(_character.CameraFollowPoint());
    _character.SetBonesActive(true);
    _character.SetAnimationState(CharacterAnimationState::Movement);
    _buttonsHandler->GetJoystick()->GetObject().SetActive(true);
}

void CharacterControlState::Update() {
    _character.SetHorizontalMove(_buttonsHandler->GetJoystick()->Horizontal());
}

void CharacterControlState::Exit() {
    // Update no longer runs after this, so the last joystick value would otherwise stay in force.
    _character.SetHorizontalMove(0);
    _cameraController->StopFollowTarget();
    _buttonsHandler->GetJoystick()->GetObject().SetActive(false);
}

void AnimatedCharacter::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    _movingData.Describe(fields);
}

void AnimatedCharacter::Construct(CameraController& cameraController, CameraConverter& cameraConverter,
                                  ControlButtonsHandler& controlButtonsHandler) {
    _cameraConverter = cameraConverter;
    // Built here and not together with the character, because it needs the controllers passed in.
    _controlState.emplace(*this, controlButtonsHandler, cameraController);
}

void AnimatedCharacter::Init() {
    BaseCharacter::Init();
    for (CharacterBone* bone : Bones()) {
        bone->OnHit.Add(this, &AnimatedCharacter::PlayCrashAudio);
        bone->OnStick.Add(this, [](Object& parent, HingeJoint& foreignObject) {
            foreignObject.SetConnectedBody(parent.Find<Rigidbody>());
        });
    }
    // Enters the rest state at once, so it follows the base's Init, which links the bones to the
    // character.
    _stateMachine.InitializeControl(_stayState);
}

void AnimatedCharacter::Update() {
    if (_stateMachine.GetState()) {
        _stateMachine.Update();
        return;
    }
    // Restless frames pause the count but do not reset it: with a delay of 1, 0.7 s of calm, a
    // bounce and another 0.4 s are enough.
    if (LiesCalmly()) _layTimeAfterDrop += Time().Delta();
    if (_layTimeAfterDrop < _data->StayStateEnterDelay) return;
    _stayState.FastEnter = false;
    _stateMachine.ChangeState(&_stayState);
}

// One touching bone and one bone slower than 1 are enough, and they need not be the same bone. A
// character without bones never counts as calm.
bool AnimatedCharacter::LiesCalmly() const {
    bool touches = false;
    bool calm = false;
    for (const CharacterBone* bone : Bones()) {
        touches = touches || bone->IsTouchCollision();
        calm = calm || Length(bone->RigidBody2D().Velocity()) < 1;
    }
    return touches && calm;
}

bool AnimatedCharacter::OnTryBeginDrag(Rigidbody& rigidbody) {
    const State* state = _stateMachine.GetState();
    if (state == &_death || state == &*_controlState) return false;
    // The bones stay off through the drag and the fall after it, until the rest state turns them
    // on again.
    SetBonesActive(false);
    _stateMachine.ChangeState(std::make_unique<MotionState>(rigidbody, *_cameraConverter, _movingData));
    return true;
}

void AnimatedCharacter::OnDrop() {
    // Letting go of one that died in the hand must not bring it back.
    if (_stateMachine.GetState() == &_death) return;
    // Runs the drag state's Exit, which removes its click point, and leaves no state, which is
    // what lets Update start counting.
    _stateMachine.ChangeState(nullptr);
    // Calm time from an earlier drop must not shorten this one.
    _layTimeAfterDrop = 0;
}

}  // namespace tumbleyard::Sandbox
