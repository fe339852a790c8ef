#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tumbleyard {
class AudioClip;
class AudioSource;
class ObjectPool;
class ParticleSystem;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PoolHub;

// The end of a gun. Its owner lists the fields among its own: gunBarrel (shots leave along its up direction) and shoot
// (the flash).
struct Muzzle {
    void Describe(Fields& fields);
    void Flash(AudioSource& source, const AudioClip* shot) const;

    Ref<Object> gunBarrel;
    Ref<ParticleSystem> shoot;
};

// The works of a gun that fires pooled bullets, hand-held or mounted. Its owner lists the fields among its own:
// bulletPool and fireDelay (the seconds between two shots).
class GunAction {
public:
    void Describe(Fields& fields);
    void SetPoolHub(PoolHub& poolHub);

    void Fire(const Muzzle& muzzle, int damage) const;
    // Calls `shoot` at once and then after every delay, as a routine of the gun. A running loop starts afresh.
    void StartLoop(Component& gun, std::function<void()> shoot);
    void StopLoop() const { _autoShootRoutine.Stop(); }
    bool IsLooping() const { return _autoShootRoutine.IsRunning(); }

private:
    Routine Loop(const Clock* clock, std::function<void()> shoot) const;

    Ref<ObjectPool> _bulletPool;
    float _fireDelay = 0.25f;
    TaskHandle _autoShootRoutine;
    Ref<PoolHub> _poolHub;
};

}  // namespace tumbleyard::Sandbox
