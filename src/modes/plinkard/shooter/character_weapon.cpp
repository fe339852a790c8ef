/*
 * Takes bullets from the pool, fires them and takes them back when they die. ConstructOld must
 * come before Initialize, which sets up the plack with the level's count.
 */
#include "modes/plinkard/shooter/character_weapon.h"

#include "modes/plinkard/shooter/bullet_plack.h"
#include "modes/plinkard/shooter/bullets_pool.h"

namespace tumbleyard::Plinkard {

void CharacterWeapon::Construct(BulletPlack& bulletPlack) {
    _bulletPlack = bulletPlack;
}

void CharacterWeapon::ConstructOld(BulletsPool& bulletsPool, int bulletsForLevel) {
    _bulletsPool = bulletsPool;
    bulletsPool.Construct(*this);
    _bulletsLeft = bulletsForLevel;
}

void CharacterWeapon::Initialize() {
    _bulletPlack->SetUpPlack(_bulletsLeft);
}

void CharacterWeapon::Shoot(Vec2 origin, Vec2 direction) {
    Bullet& bullet = _bulletsPool->Pop();
    bullet.SetPosition(origin);
    bullet.SetUpDirection(direction);
    bullet.Initialize();
    bullet.Shoot(direction);
    // Counts down first, so with three bullets left this passes 2, and the last shot passes 0.
    _bulletPlack->HideBullet(--_bulletsLeft);
}

void CharacterWeapon::BulletDied(Bullet& bullet) {
    _bulletsPool->Push(bullet);
}

}  // namespace tumbleyard::Plinkard
