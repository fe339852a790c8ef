/*
 * Links a pool, a plack and a bullet count, which two separate calls supply before Initialize.
 */
#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Plinkard {

class Bullet;
class BulletPlack;
class BulletsPool;

// Counts the level's bullets and fires them from the pool.
class CharacterWeapon : public Component, public Core::IInitializable {
public:
    void Construct(BulletPlack& bulletPlack);
    void ConstructOld(BulletsPool& bulletsPool, int bulletsForLevel);
    void Initialize() override;

    // Shoot does not test this itself, so ask before each shot.
    bool CanShoot() const { return _bulletsLeft > 0; }
    void Shoot(Vec2 origin, Vec2 direction);
    void BulletDied(Bullet& bullet);

private:
    Ref<BulletsPool> _bulletsPool;
    Ref<BulletPlack> _bulletPlack;
    // Bullets that return to the pool do not raise it.
    int _bulletsLeft = 0;
};

}  // namespace tumbleyard::Plinkard
