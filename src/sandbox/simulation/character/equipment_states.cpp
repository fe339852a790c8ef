/*
 * Turns aim input into angles and passes attacks on, either to the weapon in the hands or to one
 * mounted on a vehicle. Both states ignore input while they have no weapon, and ignore a stick at
 * rest so that the last aim stays.
 */
#include "sandbox/simulation/character/equipment_states.h"

#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/weapons/static_weapon.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

namespace {

bool IsAtRest(Vec2 input) {
    // Compares squared lengths, so the limit is a stick length of 0.00001. Below it there is no
    // usable direction.
    return SquaredLength(input) < 1e-10f;
}

// The angle of the aim above the horizon on the given side, from -180 to 180.
float AimAngle(Vec2 input, float side) {
    return Sign(input.y) * Degrees(std::atan2(std::abs(input.y), input.x * side));
}

}  // namespace

void HandEquipmentState::InputVelocity(Vec2 input) {
    if (IsAtRest(input) || !_weaponHandler.HaveWeapon()) return;
    float angle = 0;
    // A ranged weapon measures from the side the stick points to, a melee weapon from the side the
    // puppet faces. For input (-1, 1) with the puppet facing right, that gives 45 degrees for
    // ranged and 135 for melee.
    if (_weaponHandler.WeaponType() == ChooseType::Range) {
        angle = AimAngle(input, Sign(input.x));
    } else if (_weaponHandler.WeaponType() == ChooseType::Melee) {
        angle = AimAngle(input, _puppetRotator.GetLookSide() == LookSide::Left ? -1 : 1);
    }
    _weaponHandler.RotateHands(angle);
}

void HandEquipmentState::StartAttack() {
    if (_weaponHandler.HaveWeapon()) _weaponHandler.StartAttack();
}

void HandEquipmentState::StopAttack() {
    if (_weaponHandler.HaveWeapon()) _weaponHandler.StopAttack();
}

void HandEquipmentState::MakeOneAttack() {
    _weaponHandler.MakeOneAttack();
}

void StaticEquipmentState::SetupStaticWeapon(StaticWeapon* weapon) {
    // Must come before the assignment, because StopAttack reaches the weapon through the field
    // being cleared.
    if (!weapon) StopAttack();
    _staticWeapon = weapon;
}

void StaticEquipmentState::InputVelocity(Vec2 input) {
    if (!_staticWeapon || IsAtRest(input)) return;
    _staticWeapon->ChangeRotation(AimAngle(input, Sign(input.x)));
    _staticWeapon->ChangeLookSide(input.x);
}

void StaticEquipmentState::StartAttack() {
    if (_staticWeapon) _staticWeapon->StartAttack();
}

void StaticEquipmentState::StopAttack() {
    if (_staticWeapon) _staticWeapon->StopAttack();
}

}  // namespace tumbleyard::Sandbox
