/*
 * Joins the character that the world acts on with the listener that a player or AI steers, on top
 * of one state machine. Commands arrive through the overrides and are mostly handed to the current
 * body or equipment state, while Update and FixedUpdate drive that machine. Construct has to
 * supply the camera converter before the first drag, which dereferences it.
 */
#pragma once

#include <memory>

#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/i_input_listener.h"

namespace tumbleyard::Sandbox {

class CharacterAnimator;
class HealthComponent;
class PuppetMaster2D;
class PuppetRotator;
class StandingSystem;

// The ragdoll character: it walks, jumps, holds weapons and rides vehicles as the player or the AI tells it to.
//
// Fields: those of its base, healthComponent, characterAnimator, puppetMaster, standingSystem, puppetRotator,
// characterMark (the object that is hidden at its death), damping, linear.
class Character : public BaseCharacter, public IInputListener {
public:
    Character();
    ~Character() override;
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter);
    void Update() override;
    void FixedUpdate() override { _stateMachine.PhysicsUpdate(); }

    bool IsDead() const { return _isDead; }
    bool IsSeated() const;
    // Puts in a body state from outside. While it is current, IsSeated and IsWalking are false, so
    // jumping and interaction are off.
    void SetBehaviourState(State* state) { _stateMachine.ChangeState(state); }

    void PickUpWeapon(PickableWeapon& weapon) override;
    void ThrowOutWeapon() override;
    void OnGetInVehicle(IVehicle& vehicle, VehicleSeatPlace& seatPlace, LookSide lookSide,
                        StaticWeapon* staticWeapon) override;
    void OnGetOutVehicle() override;
    bool CanInteract() const override;
    void RotateInDirection(float value) override;
    void OnDead() override;
    bool OnTryBeginDrag(Rigidbody& rigidBody2D) override;
    void OnDrop() override;

    PickableWeapon* GetPickableWeapon() const override;
    IVehicle* GetVehicle() const override;
    // Passes on the base's event, so those who listen through either interface share one list.
    Event<BaseCharacter&>& OnDie() override { return BaseCharacter::OnDie(); }
    Event<PickableWeapon*>& OnChangeWeapon() override { return _onChangeWeapon; }
    Event<IVehicle*>& OnChangeVehicle() override { return _onChangeVehicle; }
    void SetUnderPlayerControll(bool value) override;
    void InputMovement(Vec2 direction) override { _stateMachine.InputVelocity(direction); }
    void InputAim(Vec2 direction) override;
    void Jump() override;
    void LookAt(float lookSide) override;
    void StartAttack() override;
    void StopAttack() override;
    void MakeOneAttack() override;
    void DropWeapon() override { ThrowOutWeapon(); }

private:
    // Defined in the source file, which keeps the state classes out of this header.
    struct States;

    void Init() override;
    bool IsWalking() const;
    void LeaveSeat();
    // Answers the standing system, and may cost the character its weapon.
    void OnChangingState(StandingState state);

    Ref<HealthComponent> _healthComponent;
    Ref<CharacterAnimator> _characterAnimator;
    Ref<PuppetMaster2D> _puppetMaster;
    Ref<StandingSystem> _standingSystem;
    Ref<PuppetRotator> _puppetRotator;
    Ref<Object> _characterMark;
    // Damping and linear, handed to each new drag state.
    MovingData _movingData;
    // Null until Init. The state machine is given plain pointers into it, so it must not be
    // replaced while one of its states is current.
    std::unique_ptr<States> _states;
    // Set once by OnDead and not reset in this class.
    bool _isDead = false;
    Ref<CameraConverter> _cameraConverter;
    Event<PickableWeapon*> _onChangeWeapon;
    Event<IVehicle*> _onChangeVehicle;
};

}  // namespace tumbleyard::Sandbox
