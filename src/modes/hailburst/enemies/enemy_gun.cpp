/*
 * Starts a routine for each muzzle group, so every group waits out its own delay independently of
 * the others.
 */
#include "modes/hailburst/enemies/enemy_gun.h"

#include "modes/hailburst/enemies/enemy_bullet.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void EnemyGun::Describe(Fields& fields) {
    fields.Required("shotPoints", _shotPoints);
    fields.Required("skeletonMecanim", _skeletonMecanim);
    fields.Required("damage", _damage);
}

void EnemyGun::Fire() {
    for (const Ref<EnemyShootingPoints>& group : _shotPoints) StartRoutine(FireVolley(group));
}

Routine EnemyGun::FireVolley(Ref<EnemyShootingPoints> group) {
    co_await Seconds(group->Delay());
    // Read after the delay, so a turn made meanwhile counts. Mirrored art adds half a turn: a
    // muzzle at 30 degrees fires at 210.
    const float facing = _skeletonMecanim->LocalScale().x < 0 ? 180 : 0;
    for (const Object* muzzle : group->Points())
        _enemyBulletPool->Spawn().Init(muzzle->Position(), muzzle->Rotation() + facing, _damage);
}

}  // namespace tumbleyard::Hailburst
