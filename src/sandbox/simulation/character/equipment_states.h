#pragma once

#include "platform/scene/ref.h"
#include "sandbox/simulation/behaviour/state.h"

namespace tumbleyard::Sandbox {

class PuppetRotator;
class StaticWeapon;
class WeaponHandler;

// Hands that hold a weapon and aim it along the input.
class HandEquipmentState : public EquipmentState {
public:
    HandEquipmentState(WeaponHandler& weaponHandler, PuppetRotator& puppetRotator)
        : _weaponHandler(weaponHandler), _puppetRotator(puppetRotator) {}

    void InputVelocity(Vec2 input) override;
    void StartAttack() override;
    void StopAttack() override;
    void MakeOneAttack() override;

private:
    WeaponHandler& _weaponHandler;
    PuppetRotator& _puppetRotator;
};

// Hands that work the weapon of a vehicle.
class StaticEquipmentState : public EquipmentState {
public:
    // Taking the weapon away stops its attack.
    void SetupStaticWeapon(StaticWeapon* weapon);

    void Exit() override { SetupStaticWeapon(nullptr); }
    void InputVelocity(Vec2 input) override;
    void StartAttack() override;
    void StopAttack() override;

private:
    Ref<StaticWeapon> _staticWeapon;
};

}  // namespace tumbleyard::Sandbox
