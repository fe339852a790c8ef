/*
 * Applies the perks that act on enemies or on their bullets. Those built on EnemyPerk mark the
 * active enemies and follow the spawner to mark later ones; the ice and lightning perks also hand
 * numbers to a pool. BulletTimePerk works on the bullet pool alone. Construct must run before a
 * perk is switched on, as it fills the pointers used then.
 */
#include "modes/hailburst/perks/enemy_perks.h"

#include "modes/hailburst/blasts/ice_explosion.h"
#include "modes/hailburst/blasts/lightning_strike.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void EnemyPerk::Construct(AllServices& allServices) {
    // Construct is not virtual, so each level calls its parent's by name; without this call the
    // perks service would stay null.
    PerkBase::Construct(allServices);
    _enemySpawner = allServices.GetService<EnemySpawner>();
}

// The loop covers enemies already out and the subscription covers those to come; either one alone
// would leave some unmarked.
void EnemyPerk::Apply() {
    for (EnemyBase* enemy : _enemySpawner->ActiveEnemies()) Mark(*enemy);
    _enemySpawner->OnEnemySpawned.Add(this, &EnemyPerk::Mark);
}

void EnemyPerk::Revert() {
    for (EnemyBase* enemy : _enemySpawner->ActiveEnemies()) Unmark(*enemy);
    // If the subscription stayed, enemies spawned after the perk was switched off would still be
    // marked.
    _enemySpawner->OnEnemySpawned.Remove(this);
}

void DeadlyExplosionPerk::Describe(Fields& fields) {
    EnemyPerk::Describe(fields);
    fields.Required("explosiveShotData", _explosiveShotData);
}

void DeadlyIceExplosionPerk::Describe(Fields& fields) {
    EnemyPerk::Describe(fields);
    fields.Required("slowingDownMultiplier", _slowingDownMultiplier);
    fields.Required("damage", _damage);
    fields.Required("speed", _speed);
    fields.Required("delay", _delay);
}

void DeadlyIceExplosionPerk::Construct(IceExplosionPool& pool, AllServices& allServices) {
    EnemyPerk::Construct(allServices);
    _pool = &pool;
}

void DeadlyIceExplosionPerk::Apply() {
    // Mark passes no numbers for this perk, so the pool is given them before any enemy is marked.
    _pool->DeadlyIceExplosionOn(_damage, _speed, _delay, _slowingDownMultiplier);
    EnemyPerk::Apply();
}

void DeadlyLightningStrikePerk::Describe(Fields& fields) {
    EnemyPerk::Describe(fields);
    fields.Required("countIterations", _countIterations);
    fields.Required("damage", _damage);
    fields.Required("maxDistance", _maxDistance);
    fields.Required("delay", _delay);
}

void DeadlyLightningStrikePerk::Construct(LightningStrikePool& pool, AllServices& allServices) {
    EnemyPerk::Construct(allServices);
    _pool = &pool;
}

void DeadlyLightningStrikePerk::Apply() {
    EnemyPerk::Apply();
    // The pool takes damage and delay, while Mark gives each enemy the distance and the number of
    // iterations.
    _pool->DeadlyLightningStrikeOn(_damage, _delay);
}

void FreezingShotPerk::Describe(Fields& fields) {
    EnemyPerk::Describe(fields);
    fields.Required("delay", _delay);
}

void BulletTimePerk::Describe(Fields& fields) {
    PerkBase::Describe(fields);
    fields.Required("multiplier", _multiplier);
}

void BulletTimePerk::Construct(EnemyBulletPool& pool, AllServices& allServices) {
    PerkBase::Construct(allServices);
    _pool = &pool;
}

void BulletTimePerk::Apply() {
    _pool->BulletTimePerkOn(_multiplier);
}

void BulletTimePerk::Revert() {
    _pool->BulletTimePerkOff();
}

}  // namespace tumbleyard::Hailburst
