/*
 * A pooled bullet flies along its own right axis, and its trigger contacts decide what becomes of
 * it. Contacts on the wall layer go to `HitWall` and enemies to `HitEnemy`; each then turns the
 * bullet, lets it fly on or gives it back to the pool. The counters in its copy of the traits run
 * down during the flight, so `Init` must be called for each shot, or a reused bullet would start
 * with what the last flight left.
 */
#include "modes/hailburst/weapons/bullet.h"

#include "modes/hailburst/blasts/explosion.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/hero/hero.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

constexpr int kWallLayer = 0;
constexpr float kRicochetScatter = 30;

void Bullet::Describe(Fields& fields) {
    fields.Required("speed", _speed);
}

void Bullet::Construct(BulletPool& bulletPool, Hero& hero, ExplosionPool& explosionPool, AllServices& allServices) {
    _bulletBulletPool = &bulletPool;
    _hero = hero;
    _explosionPool = &explosionPool;
    _enemySpawner = allServices.GetService<EnemySpawner>();
}

void Bullet::Init(const ShotTraits& traits) {
    _traits = traits;
    // A boomerang starts with one enemy to leave: its first hit turns it round, and once it is out
    // of that enemy the next hit releases it.
    _countEnemyCollisions = traits.isBoomerang ? 1 : 0;
}

void Bullet::Update() {
    Object& bullet = GetObject();
    bullet.SetPosition(bullet.Position() + bullet.Right() * _speed * Time().Delta());
    if (_traits.isHoming && _target) TurnTo(*_target);
}

void Bullet::OnTriggerEnter(Collider& other) {
    const Object& object = other.GetObject();
    if (object.GetLayer() == kWallLayer) return HitWall(object);
    if (EnemyBase* enemy = object.Find<EnemyBase>()) HitEnemy(*enemy);
}

// The counters drop when the bullet leaves an enemy, not when it strikes, so `FlyOnFrom` still
// sees the value from before the hit. With `countHugeShots` 2, the first and second enemies send
// it on and the third ends it, unless a boomerang's turn is still due.
void Bullet::OnTriggerExit(Collider& other) {
    if (!other.GetObject().Find<EnemyBase>()) return;
    if (_countEnemyCollisions > 0) --_countEnemyCollisions;
    if (_traits.countHugeShots > 0) --_traits.countHugeShots;
}

void Bullet::HitEnemy(EnemyBase& enemy) {
    // The enemy struck takes the explosive damage here and then the ordinary damage below, and the
    // explosion starts at the bullet's position.
    if (_traits.isExplosive && enemy.IsFirstHit()) {
        enemy.TryDamage(_traits.explosiveShotData.Damage);
        _explosionPool->Explode(GetObject().Position(), _traits.explosiveShotData);
    }
    enemy.TryDamage(_traits.damage);
    if (_hero->IsThiefLives()) _hero->RestoringHealth(_hero->RestoredHealth());
    FlyOnFrom(enemy);
}

void Bullet::FlyOnFrom(const EnemyBase& enemy) {
    // A bullet that went on homing at the enemy it has struck would never leave it.
    _target = nullptr;
    if (_traits.countHugeShots <= 0) return _countEnemyCollisions > 0 ? TurnBy(180) : TryRelease();

    // The struck enemy is left out because, being the closest, it would otherwise tend to be
    // picked again.
    const EnemyBase* next =
        _enemySpawner->Nearest(GetObject().Position(), [&](const EnemyBase& other) { return &other != &enemy; });
    if (!next) return TryRelease();
    _target = next->Dartboard();
    TurnTo(*_target);
}

// Zero collisions left releases the bullet, a negative count lets it fly on unturned and
// uncounted, and a positive one is spent on a bounce. A count of 2 gives two bounces, and the
// third wall ends the flight. A boomerang that reaches the hero is released whatever the count.
void Bullet::HitWall(const Object& wall) {
    const bool isCaught = _traits.isBoomerang && wall.Find<Hero>();
    if (isCaught || _traits.countCollisions == 0) return TryRelease();
    if (_traits.countCollisions < 0) return;
    --_traits.countCollisions;
    // The bounce ignores the wall's angle: it turns the bullet back by 150 to 210 degrees.
    TurnBy(180 + Rng().Range(-kRicochetScatter, kRicochetScatter));
}

void Bullet::TurnBy(float degrees) {
    GetObject().SetLocalRotation(GetObject().LocalRotation() + degrees);
}

void Bullet::TurnTo(const Object& target) {
    GetObject().SetRotation(AngleOf(target.Position() - GetObject().Position()));
}

// A contact and leaving the view can both ask for this in one flight; the pool ignores a bullet
// whose object is inactive already.
void Bullet::TryRelease() {
    _bulletBulletPool->TryRelease(*this);
}

}  // namespace tumbleyard::Hailburst
