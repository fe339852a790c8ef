#pragma once

namespace tumbleyard {
class Fields;
}

namespace tumbleyard::Hailburst {

enum class BulletType { Normal, Homing };

// An explosion's damage, and how many seconds it stays to be seen.
struct ExplosiveShotData {
    void Describe(Fields& fields);

    int Damage = 0;
    float DelayExplosion = 0;
};

// What a hero bullet can do; the gun keeps one up to date and hands each bullet a copy.
struct ShotTraits {
    int damage = 0;
    bool isBoomerang = false;
    // Ricochets off walls.
    int countCollisions = 0;
    // Enemies to pierce.
    int countHugeShots = 0;
    bool isExplosive = false;
    ExplosiveShotData explosiveShotData;
    bool isHoming = false;
};

}  // namespace tumbleyard::Hailburst
