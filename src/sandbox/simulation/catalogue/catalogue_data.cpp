/*
 * Maps content fields onto the catalogue entry types. A Describe that extends another calls its
 * base first, so a hand-held weapon lists the common fields, then those of weapons, then its own.
 * StaticWeaponData, EnvironmentData and VehicleData add no fields and use the Describe they
 * inherit.
 */
#include "sandbox/simulation/catalogue/catalogue_data.h"

#include "platform/audio/audio_clip.h"
#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"
#include "sandbox/registration.h"

namespace tumbleyard::Sandbox {

void BaseData::Describe(Fields& fields) {
    fields.Optional("id", Id);
    fields.Optional("prefab", Prefab);
    fields.Optional("image", Image);
    fields.Optional("name", Name);
    fields.Optional("type", Type);
    fields.Optional("crashAudio", CrashAudio);
    fields.Optional("linkLockType", LinkLockType);
}

void BaseWeaponData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Optional("particleObject", ParticleObject);
    fields.Optional("damage", Damage);
    fields.Optional("auxiliaryClip", AuxiliaryClip);
    fields.Optional("weaponType", WeaponType);
}

void PickableWeaponData::Describe(Fields& fields) {
    BaseWeaponData::Describe(fields);
    // BaseCharacter copies this at pick-up and goes back to 0 when the weapon is thrown out, so a
    // change made here in between does not reach the holder.
    fields.Optional("rotationAbs", RotationAbs);
    fields.Optional("localHandPosition", LocalHandPosition);
    fields.Optional("localHandRotation", LocalHandRotation);
    fields.Optional("frontHandPosition", FrontHandPosition);
    fields.Optional("backHandPosition", BackHandPosition);
    fields.Optional("rotationBorder", RotationBorder);
    fields.Optional("angelOffset", AngelOffset);
    fields.Optional("createJoint", CreateJoint);
    fields.Optional("secondPosition", SecondPosition);
    fields.Optional("secondFrontHandPosition", SecondFrontHandPosition);
    fields.Optional("secondBackHandPosition", SecondBackHandPosition);
    fields.Optional("secondPositionAngel", SecondPositionAngel);
}

void CharacterData::Describe(Fields& fields) {
    BaseData::Describe(fields);
    fields.Optional("health", Health);
    fields.Optional("speed", Speed);
    // AnimatedCharacter compares its calm time after a drop with this; at 0 it returns to rest in
    // the next update, even in mid-air.
    fields.Optional("stayStateEnterDelay", StayStateEnterDelay);
    fields.Optional("seatDownDuration", SeatDownDuration);
}

// BaseData and BaseWeaponData are not added, as they serve only as bases here.
void RegisterCatalogueTypes(TypeRegistry& types) {
    types.Add<PickableWeaponData, StaticWeaponData, CharacterData, EnvironmentData, VehicleData>();
}

}  // namespace tumbleyard::Sandbox
