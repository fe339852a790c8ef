#pragma once

#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/perks/perk_base.h"
#include "modes/hailburst/weapons/shot.h"

namespace tumbleyard::Hailburst {

class AllServices;
class EnemyBulletPool;
class EnemySpawner;
class IceExplosionPool;
class LightningStrikePool;

// The base of the perks that mark every enemy, both those alive and those yet to come.
class EnemyPerk : public PerkBase {
public:
    void Construct(AllServices& allServices);

protected:
    void Apply() override;

private:
    void Revert() override;
    virtual void Mark(EnemyBase& enemy) = 0;
    virtual void Unmark(EnemyBase& enemy) = 0;

    EnemySpawner* _enemySpawner = nullptr;
};

// Makes enemies explode as they die.
class DeadlyExplosionPerk : public EnemyPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Mark(EnemyBase& enemy) override { enemy.DeadlyExplosionOn(_explosiveShotData); }
    void Unmark(EnemyBase& enemy) override { enemy.DeadlyExplosionOff(); }

    ExplosiveShotData _explosiveShotData;
};

// Makes enemies burst into shards as they die. The frost lasts `delay` seconds and leaves walkers
// `slowingDownMultiplier` percent of their speed.
class DeadlyIceExplosionPerk : public EnemyPerk {
public:
    void Describe(Fields& fields) override;
    void Construct(IceExplosionPool& pool, AllServices& allServices);

private:
    void Apply() override;
    void Mark(EnemyBase& enemy) override { enemy.DeadlyIceExplosionOn(); }
    void Unmark(EnemyBase& enemy) override { enemy.DeadlyIceExplosionOff(); }

    float _slowingDownMultiplier = 0;
    int _damage = 0;
    float _speed = 0;
    float _delay = 0;
    IceExplosionPool* _pool = nullptr;
};

// Makes a death send lightning through `countIterations` + 1 enemies, each within `maxDistance` of the last.
class DeadlyLightningStrikePerk : public EnemyPerk {
public:
    void Describe(Fields& fields) override;
    void Construct(LightningStrikePool& pool, AllServices& allServices);

private:
    void Apply() override;
    void Mark(EnemyBase& enemy) override { enemy.DeadlyLightningStrikeOn(_maxDistance, _countIterations); }
    void Unmark(EnemyBase& enemy) override { enemy.DeadlyLightningStrikeOff(); }

    int _countIterations = 0;
    int _damage = 0;
    float _maxDistance = 0;
    float _delay = 0;
    LightningStrikePool* _pool = nullptr;
};

// Makes every hit freeze its enemy for `delay` seconds.
class FreezingShotPerk : public EnemyPerk {
public:
    void Describe(Fields& fields) override;

private:
    void Mark(EnemyBase& enemy) override { enemy.FreezingShotOn(_delay); }
    void Unmark(EnemyBase& enemy) override { enemy.FreezingShotOff(); }

    float _delay = 0;
};

// Slows the enemies' bullets to `multiplier` percent.
class BulletTimePerk : public PerkBase {
public:
    void Describe(Fields& fields) override;
    void Construct(EnemyBulletPool& pool, AllServices& allServices);

private:
    void Apply() override;
    void Revert() override;

    int _multiplier = 0;
    EnemyBulletPool* _pool = nullptr;
};

}  // namespace tumbleyard::Hailburst
