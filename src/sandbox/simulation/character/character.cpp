/*
 * Runs a ragdoll character as two parallel choices held by one state machine: what the body does
 * (walk, jump, ride, die, be dragged) and what the hands hold. Init builds the lasting states once
 * from the character's parts, and later calls switch between pointers to them; a drag alone gets a
 * fresh state. Input is passed to the current state, so its effect depends on that state. Bones,
 * health, the standing system and the vehicle state report back through events, which end in
 * OnDead, OnChangingState or LeaveSeat. Weapon and vehicle changes are announced after the switch,
 * so listeners see the new state.
 */
#include "sandbox/simulation/character/character.h"

#include <utility>

#include "platform/content/fields.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/character_animator.h"
#include "sandbox/simulation/character/equipment_states.h"
#include "sandbox/simulation/character/movement_states.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/health/health_component.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/puppet/standing_system.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

// The states that live as long as the character. The constructor dereferences the owner's data,
// weapon handler and rotator, so it can run only once those are filled in, which is why Init
// creates it and not the constructor of Character.
struct Character::States {
    States(Character& owner, const PuppetParts& parts)
        : movement(parts, owner._data->Speed),
          jump(parts, owner._data->Speed, movement),
          vehicle(parts, owner.SeatDownDuration(), DIContainerRef::GetContainer().Resolve<ExitVehicleButton>()),
          dead(parts.standingSystem),
          equipment(*owner._weaponHandler, *owner._puppetRotator) {}

    // Must stay declared before jump: members are built in this order, and jump keeps a reference
    // to movement as the state to land in.
    PuppetMovementState movement;
    PuppetJumpState jump;
    PuppetVehicleState vehicle;
    PuppetDeathState dead;
    HandEquipmentState equipment;
    StaticEquipmentState staticEquipment;
};

Character::Character() = default;
// Defined here because destroying the unique_ptr needs the full definition of States, which the
// header only declares.
Character::~Character() = default;

void Character::Describe(Fields& fields) {
    BaseCharacter::Describe(fields);
    // The handler is inherited, but States dereferences it without a test, so a character that
    // lacks it has to be reported here.
    fields.Check("weaponHandler", _weaponHandler, "is required");
    fields.Required("healthComponent", _healthComponent);
    fields.Required("characterAnimator", _characterAnimator);
    fields.Required("puppetMaster", _puppetMaster);
    fields.Required("standingSystem", _standingSystem);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Optional("characterMark", _characterMark);
    _movingData.Describe(fields);
}

void Character::Construct(CameraConverter& cameraConverter) {
    _cameraConverter = cameraConverter;
}

// Builds the states and connects the events. Until it has run, _states is null, which IsSeated and
// IsWalking allow for; the methods that dereference _states directly call EnsureInit first.
void Character::Init() {
    BaseCharacter::Init();
    _puppetRotator->Init();
    _states = std::make_unique<States>(
        *this, PuppetParts{*this, _stateMachine, *_puppetMaster, *_standingSystem, *_characterAnimator});
    _stateMachine.InitializeControl(_states->movement);
    // The vehicle state cannot finish an exit alone: the hands and the listeners have to be told
    // too, so it asks and LeaveSeat does the whole job.
    _states->vehicle.AutoExit.Add(this, &Character::LeaveSeat);
    for (CharacterBone* bone : Bones()) {
        bone->OnHit.Add(this, &Character::PlayCrashAudio);
        // Losing one bone is enough to kill, whatever the health is.
        bone->OnBroke.Add(this, &Character::OnDead);
    }
    _healthComponent->OnDeath.Add(this, &Character::OnDead);
    _standingSystem->OnChangingState.Add(this, &Character::OnChangingState);
}

// Advances the body state, then the hands. The hands are read after the body update because a
// vehicle state whose seat has gone raises AutoExit in that update, and leaving the seat can clear
// the equipment.
void Character::Update() {
    _stateMachine.Update();
    EquipmentState* hands = _stateMachine.GetEquipmentState();
    if (!hands) return;
    // Only hand-held equipment is tested; a vehicle's weapon is not in the weapon handler, so the
    // test would wrongly drop it.
    const bool weaponIsGone = hands == &_states->equipment && !_weaponHandler->HaveWeapon();
    if (weaponIsGone) {
        ThrowOutWeapon();
    } else {
        hands->Update();
    }
}

bool Character::IsSeated() const {
    return _states && _stateMachine.GetState() == &_states->vehicle;
}

bool Character::IsWalking() const {
    return _states && _stateMachine.GetState() == &_states->movement;
}

void Character::PickUpWeapon(PickableWeapon& weapon) {
    EnsureInit();
    BaseCharacter::PickUpWeapon(weapon);
    _stateMachine.ChangeEquipmentState(&_states->equipment);
    _puppetMaster->SwitchToAlternativePin();
    _onChangeWeapon.Raise(&weapon);
}

// Does nothing with empty hands, so callers need not check first and listeners get one null for
// each weapon lost, not a repeat for each call.
void Character::ThrowOutWeapon() {
    if (!_stateMachine.GetEquipmentState()) return;
    BaseCharacter::ThrowOutWeapon();
    _stateMachine.ChangeEquipmentState(nullptr);
    _puppetMaster->SwitchToNoramlPin();
    _onChangeWeapon.Raise(nullptr);
}

void Character::OnGetInVehicle(IVehicle& vehicle, VehicleSeatPlace& seatPlace, LookSide lookSide,
                               StaticWeapon* staticWeapon) {
    EnsureInit();
    // The old seat is left before Initialize stores the new one. The vehicle state's Exit works on
    // the stored seat, so the other order would take the character out of the seat it is just
    // entering.
    LeaveSeat();
    ThrowOutWeapon();
    BaseCharacter::OnGetInVehicle(vehicle, seatPlace, lookSide, staticWeapon);
    _puppetRotator->Rotate(lookSide);
    // Has to precede the state change, since Enter dereferences the seat place.
    _states->vehicle.Initialize(vehicle, seatPlace);
    _stateMachine.ChangeState(&_states->vehicle);
    if (staticWeapon) {
        _states->staticEquipment.SetupStaticWeapon(staticWeapon);
        _stateMachine.ChangeEquipmentState(&_states->staticEquipment);
    }
    _onChangeVehicle.Raise(&vehicle);
}

void Character::OnGetOutVehicle() {
    EnsureInit();
    BaseCharacter::OnGetOutVehicle();
    _stateMachine.ChangeState(&_states->movement);
    // Only the vehicle's weapon is let go here. Setting it to null first stops an attack still
    // under way.
    if (_stateMachine.GetEquipmentState() == &_states->staticEquipment) {
        _states->staticEquipment.SetupStaticWeapon(nullptr);
        _stateMachine.ChangeEquipmentState(nullptr);
    }
    _onChangeVehicle.Raise(nullptr);
}

void Character::LeaveSeat() {
    if (IsSeated()) OnGetOutVehicle();
}

bool Character::CanInteract() const {
    return _underPlayerControll && IsWalking();
}

void Character::RotateInDirection(float value) {
    if (_standingSystem->GetState() == StandingState::Active) _puppetRotator->CheckDirection(value);
}

// Can be called by the health component and by every breaking bone, so only the first call counts:
// if one blow breaks two bones, the first exchange returns false and goes on, the second returns
// true and stops. The flag is set before anything else, so calls raised by the steps below stop as
// well.
void Character::OnDead() {
    if (std::exchange(_isDead, true)) return;
    EnsureInit();
    // Frees the seat and tells the vehicle listeners before the death state replaces the vehicle
    // state.
    LeaveSeat();
    _stateMachine.ChangeState(&_states->dead);
    if (_characterMark) _characterMark->SetActive(false);
    BaseCharacter::OnDead();
}

// Accepts the drag of whichever bone is held. The state is made anew each time because it is bound
// to that bone's body, and the state machine takes ownership of it.
bool Character::OnTryBeginDrag(Rigidbody& rigidBody2D) {
    EnsureInit();
    LeaveSeat();
    _stateMachine.ChangeState(
        std::make_unique<MotionPuppetState>(rigidBody2D, *_standingSystem, *_cameraConverter, _movingData));
    return true;
}

void Character::OnDrop() {
    _stateMachine.ChangeState(&_states->movement);
}

// A character under player control drops its weapon as soon as the puppet stops standing actively;
// any other keeps it.
void Character::OnChangingState(StandingState state) {
    if (_underPlayerControll && state != StandingState::Active) ThrowOutWeapon();
}

PickableWeapon* Character::GetPickableWeapon() const {
    return _weaponHandler->Weapon();
}

IVehicle* Character::GetVehicle() const {
    // The vehicle state keeps its last vehicle after the exit, so without the seat test this would
    // return one that was already left.
    return IsSeated() ? _states->vehicle.GetVehicle() : nullptr;
}

void Character::SetUnderPlayerControll(bool value) {
    _underPlayerControll = value;
    if (value) {
        _standingSystem->LockActiveState();
    } else {
        _standingSystem->UnlockActiveState();
    }
}

void Character::InputAim(Vec2 direction) {
    if (EquipmentState* hands = _stateMachine.GetEquipmentState()) hands->InputVelocity(direction);
}

// Needs the movement state, so a second call during a jump is ignored, as is one made while
// seated, dragged or dead. The puppet must also be actively standing on the ground.
void Character::Jump() {
    const StandingSystem& standing = *_standingSystem;
    if (IsWalking() && standing.GetState() == StandingState::Active && !standing.IsJump && standing.OnGround())
        _stateMachine.ChangeState(&_states->jump);
}

void Character::LookAt(float lookSide) {
    // Values smaller in size than _rotationAbs are ignored: with a threshold of 0.5, an input of
    // -0.3 turns nothing and -0.5 does.
    if (_rotationAbs <= std::abs(lookSide)) RotateInDirection(lookSide);
}

void Character::StartAttack() {
    if (EquipmentState* hands = _stateMachine.GetEquipmentState()) hands->StartAttack();
}

void Character::StopAttack() {
    if (EquipmentState* hands = _stateMachine.GetEquipmentState()) hands->StopAttack();
}

void Character::MakeOneAttack() {
    _weaponHandler->MakeOneAttack();
}

}  // namespace tumbleyard::Sandbox
