#include "sandbox/simulation/vehicles/base_vehicle_logic.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_config.h"
#include "sandbox/simulation/ai/ai_enemy_target.h"
#include "sandbox/simulation/audio/sound_config.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/controls/input_preset.h"
#include "sandbox/simulation/props/disable_collision.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"
#include "sandbox/simulation/weapons/static_weapon.h"

namespace tumbleyard::Sandbox {

namespace {

// In seat-down durations: the wheels wait until the driver is bound to the seat.
constexpr float kMoveDelay = 1.2f;

}  // namespace

void BaseVehicleLogic::Describe(Fields& fields) {
    DraggableVehicle::Describe(fields);
    fields.Optional("lookSide", _lookSide);
    fields.Required("speed", _speed);
    fields.Required("acceleration", _acceleration);
    fields.Required("width", _width);
    fields.Optional("rotationEnable", _rotationEnable);
    fields.Optional("rotationSpeed", _rotationSpeed);
    fields.Required("inputConfig", _inputConfig);
    fields.Required("cameraConfig", _cameraConfig);
    fields.Required("startCarSound", _startCarSound);
    fields.Required("stopCarSound", _stopCarSound);
    fields.Required("driveCarSound", _driveCarSound);
    fields.Required("audioSource", _audioSource);
    fields.Optional("staticWeapon", _staticWeapon);
    fields.Required("seatPlaces", _seatPlaces);
    fields.Required("aiEnemyTarget", _aiEnemyTarget);
}

void BaseVehicleLogic::Init() {
    _idleState = std::make_unique<IdleVehicleState>(_wheels, _acceleration);
    _moveState.emplace(_wheels, _speed, _acceleration);
    DraggableVehicle::Init();
    for (VehicleSeatPlace* seat : _seatPlaces) seat->OnRemoveCharacter.Add(this, &BaseVehicleLogic::OnRemoveCharacter);
    for (Collider* collider : GetObject().FindAllInChildren<Collider>(Among::All))
        if (!collider->IsTrigger()) _colliders.emplace_back(collider);
}

void BaseVehicleLogic::FixedUpdate() {
    DraggableVehicle::FixedUpdate();
    // One who has got out, fallen out or been pulled out meets the vehicle again once nothing of the two overlaps, so
    // that nobody is stuck in it or thrown out of it.
    std::erase_if(_riders, [this](const Ref<BaseCharacter>& rider) {
        if (!rider) return true;
        if (IsAboard(*rider) || Touches(*rider)) return false;
        IgnoreCollisions(rider->Colliders(), _colliders, false);
        return true;
    });
}

void BaseVehicleLogic::LetThrough(BaseCharacter& character) {
    IgnoreCollisions(character.Colliders(), _colliders, true);
    if (std::find(_riders.begin(), _riders.end(), &character) == _riders.end()) _riders.emplace_back(character);
}

void BaseVehicleLogic::SeatCharacter(BaseCharacter& character, VehicleSeatPlace& seat) {
    LetThrough(character);
    if (seat.DriverSeat()) StartEngine(character.SeatDownDuration());
    character.OnGetInVehicle(*this, seat, _lookSide, _staticWeapon);
    _aiEnemyTarget->StartCast();
}

bool BaseVehicleLogic::HaveFreePlace() const {
    return std::any_of(_seatPlaces.begin(), _seatPlaces.end(),
                       [](const VehicleSeatPlace* seat) { return !seat->IsBusy(); });
}

void BaseVehicleLogic::InputRotation(float rotationDirection) {
    if (_rotationEnable) _rigidBody2D->AddTorque(_rotationSpeed * rotationDirection);
}

void BaseVehicleLogic::StartEngine(float seatDownDuration) {
    _carMoveState =
        DelayedCall(this, kMoveDelay * seatDownDuration, [this] { _stateMachine.ChangeState(&*_moveState); });
    _startCarSound->Execute(*_audioSource, 0);
    _carSound.Kill();
    _carSound =
        DelayedCall(this, _audioSource->Clip()->Length(), [this] { _driveCarSound->Execute(*_audioSource, 0); });
}

void BaseVehicleLogic::StopEngine() {
    _stateMachine.ChangeState(_idleState.get());
    _carMoveState.Kill();
    _carSound.Kill();
    _stopCarSound->Execute(*_audioSource, 0);
}

void BaseVehicleLogic::OnRemoveCharacter(const VehicleSeatPlace& seat) {
    if (seat.DriverSeat()) StopEngine();
    _aiEnemyTarget->StopCast();
}

bool BaseVehicleLogic::IsAboard(const BaseCharacter& rider) const {
    return std::any_of(_seatPlaces.begin(), _seatPlaces.end(),
                       [&](const VehicleSeatPlace* seat) { return seat && seat->CurrentCharacter() == &rider; });
}

bool BaseVehicleLogic::Touches(const BaseCharacter& rider) const {
    for (const Collider* part : rider.Colliders()) {
        if (!part) continue;
        const Rect bounds = part->Bounds();
        for (const Collider* collider : _colliders)
            if (collider && collider->Bounds().Overlaps(bounds)) return true;
    }
    return false;
}

void VehicleSeatStarter::Describe(Fields& fields) {
    fields.Required("character", _character);
    fields.Required("vehicle", _vehicle);
    fields.Required("seat", _seat);
}

}  // namespace tumbleyard::Sandbox
