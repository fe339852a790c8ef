/*
 * Turns puppet states into clips on one mixer. Walking, crouching and climbing share a single
 * blend steered by a two-part parameter, while jumps and sitting are separate clips. SetAnimation
 * picks what plays; WalkAnimation and ClimbAnimation only move the blend's parameter, and need
 * Awake to have created it.
 */
#include "sandbox/simulation/character/character_animator.h"

#include "platform/animation/animation_mixer.h"
#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void CharacterAnimator::Describe(Fields& fields) {
    fields.Required("mixer", _mixer);
    fields.Required("walkTransition", _walkTransition);
    fields.Required("jumpStart", _jumpStart);
    fields.Required("jumpFly", _jumpFly);
    fields.Required("jumpEnd", _jumpEnd);
    fields.Required("vehicleSeat", _vehicleSeat);
}

void CharacterAnimator::Awake() {
    _movementState = &_mixer->CreateBlend(_walkTransition);
}

void CharacterAnimator::WalkAnimation(float sitDown, float speed) {
    // Half the crouch input, kept from -1 to 0: -1 gives -0.5, and a positive value gives 0. The
    // speed loses its sign because the blend has no direction.
    _walkParameter = {Clamp(sitDown * 0.5f, -1, 0), std::abs(speed)};
    _movementState->SetParameter(_walkParameter);
}

void CharacterAnimator::ClimbAnimation(float speed) {
    _walkParameter = {1, speed};
    _movementState->SetParameter(_walkParameter);
}

float CharacterAnimator::SetAnimation(CharacterAnimationState animationState, float fade) {
    if (fade <= 0) fade = BASE_FADE;
    _lastState = animationState;
    switch (animationState) {
        case CharacterAnimationState::Movement: return _mixer->Play(*_movementState, fade).Duration();
        case CharacterAnimationState::VehicleSeating: return _mixer->Play(*_vehicleSeat).Duration();
        case CharacterAnimationState::JumpStart:
            // The flight clip follows by itself when the start clip completes, so the returned
            // length covers the start alone.
            _mixer->Play(*_jumpStart, fade).OnComplete.Add(this, [this, fade] { _mixer->Play(*_jumpFly, fade); });
            return _jumpStart->Length();
        case CharacterAnimationState::JumpEnd:
            _mixer->Play(*_jumpEnd, fade).OnComplete.Add(this, [this, fade] {
                // Going through SetAnimation also moves the last state on from JumpEnd to
                // Movement.
                SetAnimation(CharacterAnimationState::Movement, fade);
            });
            return _jumpEnd->Length();
        default: return 0;
    }
}

}  // namespace tumbleyard::Sandbox
