#pragma once

#include "platform/tween/tween.h"
#include "sandbox/simulation/behaviour/motion_state.h"

namespace tumbleyard::Sandbox {

class BaseCharacter;
class CharacterAnimator;
class EqupmentStateMachine;
class ExitVehicleButton;
class IVehicle;
class PuppetMaster2D;
class StandingSystem;
class VehicleSeatPlace;

// The pieces of one puppet character that its states act on. They last as long as the states do.
struct PuppetParts {
    BaseCharacter& character;
    EqupmentStateMachine& stateMachine;
    PuppetMaster2D& puppetMaster;
    StandingSystem& standingSystem;
    CharacterAnimator& characterAnimator;
};

// The base of the states in which a puppet moves sideways as told, facing that way while its hands are empty.
class PuppetInputState : public State {
public:
    PuppetInputState(const PuppetParts& parts, float speed) : _parts(parts), _speed(speed) {}
    void InputVelocity(Vec2 input) override;

protected:
    PuppetParts _parts;
    float _speed;
};

// Walking, crouching and climbing.
class PuppetMovementState : public PuppetInputState {
public:
    using PuppetInputState::PuppetInputState;
    void Enter() override;
    void Exit() override;
    void InputVelocity(Vec2 input) override;
};

// One jump, after which the next state takes over.
class PuppetJumpState : public PuppetInputState {
public:
    PuppetJumpState(const PuppetParts& parts, float speed, PuppetInputState& nextState)
        : PuppetInputState(parts, speed), _nextState(nextState) {}
    void Enter() override;
    void Exit() override;

private:
    PuppetInputState& _nextState;
    Tween _jumpDelay;
    Tween _jumpEnd;
};

// Sitting in a vehicle, which gets the movement input.
class PuppetVehicleState : public State {
public:
    PuppetVehicleState(const PuppetParts& parts, float seatDownDuration, ExitVehicleButton& exitVehicleButton);
    void Initialize(IVehicle& vehicle, VehicleSeatPlace& seatPlace);
    IVehicle* GetVehicle() const { return _vehicle; }
    void Enter() override;
    void Exit() override;
    void Update() override;
    void InputVelocity(Vec2 input) override;

    // The exit button was clicked, or the seat is gone.
    Event<> AutoExit;

private:
    PuppetParts _parts;
    float _seatDownDuration;
    Ref<ExitVehicleButton> _exitVehicleButton;
    Ref<VehicleSeatPlace> _vehicleSeatPlace;
    Ref<IVehicle> _vehicle;
};

// Dead.
class PuppetDeathState : public State {
public:
    explicit PuppetDeathState(StandingSystem& standingSystem) : _standingSystem(standingSystem) {}
    void Enter() override;

private:
    StandingSystem& _standingSystem;
};

// Standing about, deaf to input.
class PuppetIdleState : public State {
public:
    explicit PuppetIdleState(CharacterAnimator& characterAnimator) : _characterAnimator(characterAnimator) {}
    void Enter() override;

private:
    CharacterAnimator& _characterAnimator;
};

// Being dragged by one bone, limp for as long as it lasts.
class MotionPuppetState : public MotionState {
public:
    MotionPuppetState(Rigidbody& rigidbody, StandingSystem& standingSystem, CameraConverter& cameraConverter,
                      MovingData movingData)
        : MotionState(rigidbody, cameraConverter, movingData), _standingSystem(standingSystem) {}
    void Enter() override;
    void Exit() override;

private:
    StandingSystem& _standingSystem;
};

}  // namespace tumbleyard::Sandbox
