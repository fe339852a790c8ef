/*
 * Runs a gun that instantiates a bullet template at its barrel on a timer and pushes its own body
 * back. Attacks and drags both end in StartShooting, which owns the one fire loop, so either can
 * stop what the other began.
 */
#include "sandbox/simulation/guns/range.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/guns/gun_motion_state.h"

namespace tumbleyard::Sandbox {

void Range::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    _muzzle.Describe(fields);
    fields.Required("bullet", _bullet);
    fields.Optional("speedFire", _speedFire);
    fields.Optional("verticalRecoil", _verticalRecoil);
    fields.Optional("horizontalRecoil", _horizontalRecoil);
}

void Range::StartShooting(bool on) {
    if (!on) {
        _fireLoop.Stop();
    } else if (!_fireLoop.IsRunning()) {
        // Started only when no loop runs, because FireLoop shoots before it waits and a restart
        // would add an early shot.
        _fireLoop = StartRoutine(FireLoop());
    }
}

Routine Range::FireLoop() {
    for (;;) {
        Shoot();
        co_await Seconds(_speedFire);
    }
}

void Range::Shoot() {
    const Object& barrel = *_muzzle.gunBarrel;
    DIContainerRef::GetContainer().Instantiate(_bullet, {.position = barrel.Position(), .rotation = barrel.Rotation()});
    // Negative recoil counts as zero: horizontal 3 and vertical -2 give an impulse of (-3, 0).
    GetRigidbody().AddImpulse({-std::max(_horizontalRecoil, 0.f), std::max(_verticalRecoil, 0.f)});
    _muzzle.Flash(GetSource(), Data->AuxiliaryClip);
}

void Range::OnTouch(const Contact&) {
    GetSource().PlayOneShot(Data->CrashAudio);
}

bool Range::TryBeginDrag() {
    EnterDrag<GunMotionState>([this](bool on) { StartShooting(on); });
    return true;
}

void Range::Drop() {
    PickableWeapon::Drop();
    StartShooting(false);
}

}  // namespace tumbleyard::Sandbox
