#pragma once

#include <string>

#include "core/saves/link_lock_type.h"
#include "platform/content/data_asset.h"
#include "platform/content/template.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard {
class AudioClip;
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// An entry of the object catalogue. Content writes each field with a small first letter.
class BaseData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // A GUID, under which unlocks are saved.
    std::string Id;
    Template<> Prefab;
    const Sprite* Image = nullptr;
    std::string Name;
    ChooseType Type = ChooseType::Unit;
    // Heard when the object is hit or touches something.
    const AudioClip* CrashAudio = nullptr;
    Core::LinkLockType LinkLockType = Core::LinkLockType::Unlocked;
};

// What the entries of all weapons have.
class BaseWeaponData : public BaseData {
public:
    void Describe(Fields& fields) override;

    Template<> ParticleObject;
    int Damage = 0;
    // The shot or the swing.
    const AudioClip* AuxiliaryClip = nullptr;
    WeaponTypes WeaponType = WeaponTypes::Blunt;
};

// The entry of a hand-held weapon, with the pose in which it is held.
class PickableWeaponData : public BaseWeaponData {
public:
    void Describe(Fields& fields) override;

    // How far the aim must lean to a side before the holder turns to it.
    float RotationAbs = 0;
    Vec2 LocalHandPosition;
    float LocalHandRotation = 0;
    Vec2 FrontHandPosition;
    Vec2 BackHandPosition;
    Vec2 RotationBorder{-90, 90};
    float AngelOffset = 0;
    bool CreateJoint = false;
    bool SecondPosition = false;
    Vec2 SecondFrontHandPosition;
    Vec2 SecondBackHandPosition;
    Vec2 SecondPositionAngel;
};

// The entry of a weapon that is mounted on a vehicle.
class StaticWeaponData : public BaseWeaponData {};

// The entry of a unit.
class CharacterData : public BaseData {
public:
    void Describe(Fields& fields) override;

    int Health = 100;
    float Speed = 4;
    // Seconds that a dropped animated character lies before it counts as standing again.
    float StayStateEnterDelay = 1;
    float SeatDownDuration = 0.5f;
};

// The entry of a prop.
class EnvironmentData : public BaseData {};

// The entry of a vehicle.
class VehicleData : public BaseData {};

}  // namespace tumbleyard::Sandbox
