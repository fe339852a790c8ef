/*
 * Flies an enemy's bullet in a straight line and gives it back to its pool when it meets the hero
 * or a blocking layer. Init fixes the speed for the whole flight.
 */
#include "modes/hailburst/enemies/enemy_bullet.h"

#include "modes/hailburst/hero/hero.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void EnemyBullet::Describe(Fields& fields) {
    fields.Required("speed", _speed);
    fields.Required("deactivateLayer", _deactivateLayer);
}

void EnemyBullet::Init(Vec2 position, float angle, float damage) {
    GetObject().SetPose(position, angle);
    _damage = damage;
    // A speed of 8 at a multiplier of 50 gives 4 units a second.
    _currentSpeed = _speed * _multiplier / kFullSpeed;
}

void EnemyBullet::Update() {
    Object& bullet = GetObject();
    bullet.SetPosition(bullet.Position() + bullet.Right() * _currentSpeed * Time().Delta());
}

void EnemyBullet::OnTriggerEnter(Collider& other) {
    const Object& object = other.GetObject();
    Hero* hero = object.Find<Hero>();
    // The direction runs from the bullet to the hero, so the knock-back pushes the hero away from
    // it.
    if (hero) hero->TryDamage(_damage, Normalized(object.Position() - GetObject().Position()));
    if (hero || _deactivateLayer.Has(object.GetLayer())) TryRelease();
}

void EnemyBullet::TryRelease() {
    _enemyBulletPool->TryRelease(*this);
}

void EnemyBulletPool::OnSpawned(EnemyBullet& bullet) {
    bullet.Activate();
    // This must come before Init, which reads the multiplier.
    bullet.UpdateSpeedMultiplier(_multiplier);
}

}  // namespace tumbleyard::Hailburst
