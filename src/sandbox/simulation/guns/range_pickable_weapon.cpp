/*
 * Drives a hand-held gun: attacks and drags start the loop in GunAction, which calls Shoot for
 * each bullet, followed by sound, flash and recoil. Construct has to run before the first shot, as
 * it hands over the pool hub.
 */
#include "sandbox/simulation/guns/range_pickable_weapon.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "sandbox/simulation/guns/gun_motion_state.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

void RangePickableWeapon::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    _muzzle.Describe(fields);
    _action.Describe(fields);
    fields.Optional("recoilAngel", _recoilAngel);
    fields.Optional("recoilDuration", _recoilDuration);
}

void RangePickableWeapon::Construct(CameraConverter& cameraConverter, PoolHub& poolHub) {
    PickableWeapon::Construct(cameraConverter);
    _action.SetPoolHub(poolHub);
}

void RangePickableWeapon::StartAttack() {
    // StartLoop restarts a running loop, so a repeated attack is ignored here to keep the rhythm
    // of the shots.
    if (!_action.IsLooping()) StartAutoShoot();
}

void RangePickableWeapon::StartAutoShoot() {
    // Shoot is virtual, so a derived gun's own shot runs in the loop too.
    _action.StartLoop(*this, [this] { Shoot(); });
}

void RangePickableWeapon::Shoot() {
    _action.Fire(_muzzle, Data->Damage);
    ShootFeedback();
}

void RangePickableWeapon::ShootFeedback() {
    _muzzle.Flash(GetSource(), Data->AuxiliaryClip);
    // A gun that nobody holds, such as a dragged one, may have no hand to kick.
    if (WeaponHandler* holder = Holder()) holder->PlayRecoil(_recoilAngel, _recoilDuration);
}

void RangePickableWeapon::OnTouch(const Contact&) {
    GetSource().PlayOneShot(Data->CrashAudio);
}

bool RangePickableWeapon::TryBeginDrag() {
    EnterDrag<RangeWeaponControlState>(*this);
    return true;
}

void RangePickableWeapon::Drop() {
    PickableWeapon::Drop();
    StopAutoShoot();
}

}  // namespace tumbleyard::Sandbox
