#pragma once

#include "sandbox/simulation/guns/gun_action.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

// A hand-held gun that fires pooled bullets for as long as it attacks.
//
// Fields: recoilAngel and recoilDuration (of the holder's hand), and those of Muzzle, GunAction and its base.
class RangePickableWeapon : public PickableWeapon {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter, PoolHub& poolHub);

    void StartAttack() override;
    void StopAttack() override { StopAutoShoot(); }
    using PickableWeapon::TryBeginDrag;
    void Drop() override;
    void StartAutoShoot();
    void StopAutoShoot() { _action.StopLoop(); }
    virtual void Shoot();
    // The sound, the flash and the recoil of a shot.
    void ShootFeedback();

    Object& GunBarrel() const { return *_muzzle.gunBarrel; }

protected:
    void OnTouch(const Contact& contact) override;
    bool TryBeginDrag() override;

private:
    Muzzle _muzzle;
    GunAction _action;
    float _recoilAngel = 0;
    float _recoilDuration = 0.1f;
};

}  // namespace tumbleyard::Sandbox
