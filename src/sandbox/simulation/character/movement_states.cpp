/*
 * Holds the body states of a puppet: each sets up the animator, puppet master and standing system
 * in Enter, and those that change them for a time put them back in Exit. The walking and jumping
 * states share the sideways input. A jump hands over to its next state by itself, whereas the
 * vehicle state only asks to be left, through AutoExit.
 */
#include "sandbox/simulation/character/movement_states.h"

#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/character/character_animator.h"
#include "sandbox/simulation/contracts/i_vehicle.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/standing_system.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

namespace tumbleyard::Sandbox {

namespace {

// The stick has to point further down than this to crouch.
constexpr float kBlockDownOffset = -0.5f;
constexpr float kJumpLengthDelta = 3;
constexpr float kJumpPower = 1.8f;
// In seconds. The jump state ends after this time, while the standing system is given twice as
// long, 1 second.
constexpr float kJumpDuration = 0.5f;

}  // namespace

void PuppetInputState::InputVelocity(Vec2 input) {
    _parts.puppetMaster.HorizontalInput = input.x * _speed;
    // With something in the hands, sideways movement does not turn the puppet, so it can walk one
    // way and aim the other.
    if (!_parts.stateMachine.GetEquipmentState()) _parts.character.RotateInDirection(input.x);
}

void PuppetMovementState::Enter() {
    _parts.characterAnimator.SetAnimation(CharacterAnimationState::Movement, 0);
}

// Clears the crouch and the vertical input. The horizontal input is left alone, so a jump from a
// run keeps moving sideways.
void PuppetMovementState::Exit() {
    _parts.puppetMaster.SetDownOffset(0);
    _parts.puppetMaster.VerticalInput = 0;
    _parts.characterAnimator.WalkAnimation(0, 0);
}

void PuppetMovementState::InputVelocity(Vec2 input) {
    PuppetInputState::InputVelocity(input);
    PuppetMaster2D& puppet = _parts.puppetMaster;
    // Crouching starts at the threshold itself: -0.5 crouches by -0.5, while -0.4 counts as 0.
    const float crouch = input.y <= kBlockDownOffset ? input.y : 0;
    const bool onStairs = puppet.GetGravityState() == GravityState::ZeroGravity;
    // Zero gravity marks the stairs. The climbing animation plays only while the standing height
    // exceeds the distance from the ground; otherwise the puppet walks, without the crouching
    // pose.
    if (onStairs && _parts.standingSystem.Height() > puppet.DistanceFromGround()) {
        _parts.characterAnimator.ClimbAnimation(Length(input));
    } else {
        _parts.characterAnimator.WalkAnimation(onStairs ? 0 : crouch, input.x);
    }
    puppet.SetDownOffset(crouch);
    puppet.VerticalInput = input.y * _speed;
}

void PuppetJumpState::Enter() {
    _parts.characterAnimator.SetAnimation(CharacterAnimationState::JumpStart, 0.01f);
    _jumpDelay = DelayedCall(&_parts.character, 0, [this] {
        _parts.puppetMaster.Jump({0, kJumpPower}, kJumpDuration, 0);
    });
    _parts.standingSystem.Jump(kJumpLengthDelta, kJumpDuration * 2);
    _jumpEnd = DelayedCall(&_parts.character, kJumpDuration, [this] {
        _parts.stateMachine.ChangeState(&_nextState);
        // After the change, whose own animation would otherwise replace the landing before it is seen.
        _parts.characterAnimator.SetAnimation(CharacterAnimationState::JumpEnd, 0.15f);
    });
}

// Cancels both delayed calls. Without this, a jump cut short by a drag, a seat or death would
// still switch to the next state when its time ran out.
void PuppetJumpState::Exit() {
    _jumpDelay.Kill();
    _jumpEnd.Kill();
}

PuppetVehicleState::PuppetVehicleState(const PuppetParts& parts, float seatDownDuration,
                                       ExitVehicleButton& exitVehicleButton)
    : _parts(parts), _seatDownDuration(seatDownDuration), _exitVehicleButton(exitVehicleButton) {}

// Has to be called before each Enter, which uses the seat without a test.
void PuppetVehicleState::Initialize(IVehicle& vehicle, VehicleSeatPlace& seatPlace) {
    _vehicle = vehicle;
    _vehicleSeatPlace = seatPlace;
}

// Stops the puppet, turns its gravity off and anchors it to the seat. The standing system is
// disabled meanwhile, so that it does not work against the anchor.
void PuppetVehicleState::Enter() {
    PuppetMaster2D& puppet = _parts.puppetMaster;
    _parts.characterAnimator.SetAnimation(CharacterAnimationState::VehicleSeating, 0);
    puppet.HorizontalInput = 0;
    puppet.NormalGravity();
    puppet.OffGravity();
    puppet.GetUp();
    puppet.SetAnchorToPoint(_vehicleSeatPlace->SeatPoint(), _seatDownDuration);
    _vehicleSeatPlace->PlaceCharacter(_parts.character, puppet, _seatDownDuration);
    _parts.standingSystem.SetEnabled(false);
    // The listener is registered under this state, which lets Exit remove it by the same key;
    // otherwise each ride would add another.
    _exitVehicleButton->OnClick.Add(this, [this] { AutoExit.Raise(); });
}

void PuppetVehicleState::Exit() {
    if (_exitVehicleButton) _exitVehicleButton->OnClick.Remove(this);
    _parts.characterAnimator.SetAnimation(CharacterAnimationState::Movement, 0);
    _parts.puppetMaster.OnGravity();
    // The seat may have been destroyed during the ride. It then cannot release the character, so
    // the bones get their default limits back directly.
    if (_vehicleSeatPlace) {
        _vehicleSeatPlace->RemoveCharacter(_seatDownDuration);
    } else {
        _parts.character.SetBoneDefaultLimits();
    }
    _parts.puppetMaster.RemoveAnchor(_seatDownDuration);
    _parts.standingSystem.SetEnabled(true);
}

void PuppetVehicleState::Update() {
    // Checked on every update, so losing the seat ends the ride without a click.
    if (!_vehicleSeatPlace) AutoExit.Raise();
}

void PuppetVehicleState::InputVelocity(Vec2 input) {
    if (_vehicle) _vehicle->InputMovement(input);
}

void PuppetDeathState::Enter() {
    _standingSystem.MakeDead();
}

void PuppetIdleState::Enter() {
    _characterAnimator.SetAnimation(CharacterAnimationState::Movement, 0);
}

void MotionPuppetState::Enter() {
    MotionState::Enter();
    // Goes limp for the drag; Exit undoes it with RestoreLastState, so the two calls have to stay
    // paired.
    _standingSystem.MakeDoll();
}

void MotionPuppetState::Exit() {
    MotionState::Exit();
    _standingSystem.RestoreLastState();
}

}  // namespace tumbleyard::Sandbox
