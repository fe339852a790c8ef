/*
 * Fires pooled bullets from a barrel, once or in a timed loop. The owning gun passes its Muzzle
 * and damage to Fire, and gives StartLoop a callback that makes one shot. SetPoolHub must come
 * before the first Fire, which spawns through that hub.
 */
#include "sandbox/simulation/guns/gun_action.h"

#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/inject/object_pool.h"
#include "platform/particles/particle_system.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/simulation/guns/bullet.h"

namespace tumbleyard::Sandbox {

void Muzzle::Describe(Fields& fields) {
    fields.Required("gunBarrel", gunBarrel);
    fields.Required("shoot", shoot);
}

void Muzzle::Flash(AudioSource& source, const AudioClip* shot) const {
    source.PlayOneShot(shot);
    shoot->Play();
}

void GunAction::Describe(Fields& fields) {
    fields.Optional("bulletPool", _bulletPool);
    fields.Optional("fireDelay", _fireDelay);
}

void GunAction::SetPoolHub(PoolHub& poolHub) {
    _poolHub = poolHub;
}

void GunAction::Fire(const Muzzle& muzzle, int damage) const {
    const Object& barrel = *muzzle.gunBarrel;
    auto& bullet = _poolHub->Spawn(*_bulletPool, barrel.Position(), barrel.Rotation()).Get<Bullet>();
    bullet.StartFly();
    bullet.SetupDamage(damage);
}

// The old loop is stopped first, since overwriting its handle would leave it running with nothing
// to stop it.
void GunAction::StartLoop(Component& gun, std::function<void()> shoot) {
    StopLoop();
    _autoShootRoutine = gun.StartRoutine(Loop(&gun.Time(), std::move(shoot)));
}

Routine GunAction::Loop(const Clock* clock, std::function<void()> shoot) const {
    for (double lastShot = 0;;) {
        // Checked once a frame, so with a delay of 0.25 and frames of 0.1 seconds, shots come 0.3
        // seconds apart.
        if (clock->Now() - lastShot >= _fireDelay) {
            shoot();
            lastShot = clock->Now();
        }
        co_await NextFrame();
    }
}

}  // namespace tumbleyard::Sandbox
