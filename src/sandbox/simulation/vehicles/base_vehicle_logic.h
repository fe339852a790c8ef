#pragma once

#include <optional>

#include "platform/tween/tween.h"
#include "sandbox/simulation/contracts/enums.h"
#include "sandbox/simulation/contracts/i_vehicle.h"
#include "sandbox/simulation/vehicles/draggable_vehicle.h"

namespace tumbleyard {
class AudioSource;
class Collider;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class AIEnemyTarget;
class BaseCharacter;
class SoundConfig;
class VehicleSeatPlace;

// A vehicle with seats, whose engine runs while there is a driver. Its riders pass through it, from the moment they are
// seated until, having left their seat, they are clear of it; everyone else meets it.
//
// Fields: the private members down to aiEnemyTarget, and its base's.
class BaseVehicleLogic : public DraggableVehicle, public IVehicle {
public:
    void Describe(Fields& fields) override;
    void FixedUpdate() override;

    void SeatCharacter(BaseCharacter& character, VehicleSeatPlace& seat);
    // Lets the character pass through the vehicle until they are clear of each other, as a rider who has got out.
    void LetThrough(BaseCharacter& character);
    bool HaveFreePlace() const;

    float Width() const override { return _width; }
    Object& Transform() const override { return GetObject(); }
    const BaseInputConfig* InputConfig() const override { return _inputConfig; }
    StaticWeapon* GetStaticWeapon() const override { return _staticWeapon; }
    const CameraConfig* GetCameraConfig() const override { return _cameraConfig; }
    void InputMovement(Vec2 input) override { _stateMachine.InputVelocity(input); }
    void InputRotation(float rotationDirection) override;

protected:
    void Init() override;

private:
    void StartEngine(float seatDownDuration);
    void StopEngine();
    void OnRemoveCharacter(const VehicleSeatPlace& seat);
    bool IsAboard(const BaseCharacter& rider) const;
    bool Touches(const BaseCharacter& rider) const;

    LookSide _lookSide = LookSide::Right;
    // The top speed of the wheels in degrees a second, and the share of the way there that they make in a second.
    float _speed = 0;
    float _acceleration = 0;
    float _width = 0;
    bool _rotationEnable = false;
    // The torque of the tilt buttons.
    float _rotationSpeed = 0;
    Ref<BaseInputConfig> _inputConfig;
    Ref<CameraConfig> _cameraConfig;
    Ref<SoundConfig> _startCarSound;
    Ref<SoundConfig> _stopCarSound;
    Ref<SoundConfig> _driveCarSound;
    Ref<AudioSource> _audioSource;
    Ref<StaticWeapon> _staticWeapon;
    std::vector<Ref<VehicleSeatPlace>> _seatPlaces;
    Ref<AIEnemyTarget> _aiEnemyTarget;

    // Those that pass through it, and what they pass through.
    std::vector<Ref<BaseCharacter>> _riders;
    std::vector<Ref<Collider>> _colliders;
    std::optional<MoveVehicleState> _moveState;
    Tween _carSound;
    Tween _carMoveState;
};

// Starts a level with a character in a seat. Fields: character, vehicle, seat.
class VehicleSeatStarter : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { _vehicle->SeatCharacter(*_character, *_seat); }

private:
    Ref<BaseCharacter> _character;
    Ref<BaseVehicleLogic> _vehicle;
    Ref<VehicleSeatPlace> _seat;
};

}  // namespace tumbleyard::Sandbox
