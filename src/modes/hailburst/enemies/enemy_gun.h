#pragma once

#include <vector>

#include "modes/hailburst/weapons/shot_points.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class EnemyBulletPool;

// The muzzles of one volley, which all fire together `delay` seconds after the order.
class EnemyShootingPoints : public ShotPoints {};

// Fires an enemy's volleys along their muzzles.
class EnemyGun : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(EnemyBulletPool& enemyBulletPool) { _enemyBulletPool = &enemyBulletPool; }

    void Fire();

private:
    Routine FireVolley(Ref<EnemyShootingPoints> group);

    std::vector<Ref<EnemyShootingPoints>> _shotPoints;
    Ref<Object> _skeletonMecanim;
    float _damage = 0;
    EnemyBulletPool* _enemyBulletPool = nullptr;
};

}  // namespace tumbleyard::Hailburst
