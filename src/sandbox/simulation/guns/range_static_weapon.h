#pragma once

#include "sandbox/simulation/guns/gun_action.h"
#include "sandbox/simulation/weapons/static_weapon.h"

namespace tumbleyard::Sandbox {

// A mounted gun that fires pooled bullets for as long as it attacks. Fields: those of Muzzle, GunAction and its base.
class RangeStaticWeapon : public StaticWeapon {
public:
    void Describe(Fields& fields) override;
    void Construct(PoolHub& poolHub) { _action.SetPoolHub(poolHub); }

    void StartAttack() override;
    void StopAttack() override { StopAutoShoot(); }
    void StartAutoShoot();
    void StopAutoShoot() { _action.StopLoop(); }
    void Shoot();
    void ShootFeedback();

private:
    Muzzle _muzzle;
    GunAction _action;
};

}  // namespace tumbleyard::Sandbox
