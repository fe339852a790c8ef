#pragma once

#include "sandbox/simulation/guns/gun_action.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

// The older kind of gun: it fires copies of a template, which must move by themselves, and kicks its own body.
//
// Fields: bullet, speedFire (the seconds between two shots), horizontalRecoil and verticalRecoil (impulses to the
// world's left and up), and those of Muzzle and its base.
class Range : public PickableWeapon {
public:
    void Describe(Fields& fields) override;

    void StartAttack() override { StartShooting(true); }
    void StopAttack() override { StartShooting(false); }
    using PickableWeapon::TryBeginDrag;
    void Drop() override;
    void StartShooting(bool on);

private:
    void OnTouch(const Contact& contact) override;
    bool TryBeginDrag() override;
    Routine FireLoop();
    void Shoot();

    Muzzle _muzzle;
    Template<> _bullet;
    float _speedFire = 1;
    float _verticalRecoil = 0;
    float _horizontalRecoil = 0;
    TaskHandle _fireLoop;
};

}  // namespace tumbleyard::Sandbox
