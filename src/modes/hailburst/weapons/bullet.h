#pragma once

#include "modes/hailburst/composition/activable_component.h"
#include "modes/hailburst/weapons/listing_pool.h"
#include "modes/hailburst/weapons/shot.h"
#include "platform/physics/contact.h"
#include "platform/render/drawable.h"
#include "platform/scene/ref.h"

namespace tumbleyard {
class Collider;
class Fields;
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class AllServices;
class EnemyBase;
class EnemySpawner;
class ExplosionPool;
class Hero;

class BulletPool;

// A shot of the hero's, flying `speed` units a second. What it meets on the default layer is a wall, or the hero.
class Bullet : public ActivableComponent, public TriggerListener, public VisibilityListener {
public:
    void Describe(Fields& fields) override;
    void Construct(BulletPool& bulletPool, Hero& hero, ExplosionPool& explosionPool, AllServices& allServices);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnBecameInvisible() override { TryRelease(); }

    void Init(const ShotTraits& traits);
    void SetTarget(Object* target) { _target = target; }
    void TryRelease();

private:
    void Update() override;
    void HitEnemy(EnemyBase& enemy);
    void FlyOnFrom(const EnemyBase& enemy);
    void HitWall(const Object& wall);
    void TurnBy(float degrees);
    void TurnTo(const Object& target);

    float _speed = 0;

    BulletPool* _bulletBulletPool = nullptr;
    Ref<Hero> _hero;
    ExplosionPool* _explosionPool = nullptr;
    EnemySpawner* _enemySpawner = nullptr;
    ShotTraits _traits;
    // Enemies that a boomerang still has to leave before a hit ends it.
    int _countEnemyCollisions = 0;
    Ref<Object> _target;
};

// The hero's bullets.
class BulletPool : public ListingPool<Bullet> {};

}  // namespace tumbleyard::Hailburst
