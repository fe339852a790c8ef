/*
 * Drives a mounted gun through the same GunAction loop as the hand-held one, but its shots give
 * only sound and flash, with no recoil.
 */
#include "sandbox/simulation/guns/range_static_weapon.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void RangeStaticWeapon::Describe(Fields& fields) {
    StaticWeapon::Describe(fields);
    _muzzle.Describe(fields);
    _action.Describe(fields);
}

void RangeStaticWeapon::StartAttack() {
    // An attack repeated while the loop runs must not restart its delay.
    if (!_action.IsLooping()) StartAutoShoot();
}

void RangeStaticWeapon::StartAutoShoot() {
    _action.StartLoop(*this, [this] { Shoot(); });
}

void RangeStaticWeapon::Shoot() {
    _action.Fire(_muzzle, Data->Damage);
    ShootFeedback();
}

void RangeStaticWeapon::ShootFeedback() {
    _muzzle.Flash(GetSource(), Data->AuxiliaryClip);
}

}  // namespace tumbleyard::Sandbox
