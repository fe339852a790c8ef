/*
 * Runs an enemy from its set-up to its death. A hit enters through one of the TryDamage overloads,
 * goes on to Damage and reaches Dead once health is used up; Dead then sets off the death effects
 * that are switched on. The perk switches only store settings, which later hits and the death
 * read. Init has to run before the first hit, because health is 0 until then and TryDamage ignores
 * an enemy without health.
 */
#include "modes/hailburst/enemies/enemy_base.h"

#include <algorithm>

#include "modes/hailburst/ai/state_machine.h"
#include "modes/hailburst/blasts/explosion.h"
#include "modes/hailburst/blasts/ice_explosion.h"
#include "modes/hailburst/blasts/lightning_strike.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/enemies/enemy_views.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void EnemyBase::Describe(Fields& fields) {
    fields.Required("enemyType", _enemyType);
    fields.Required("maxHealth", _maxHealth);
    fields.Required("enemyHealthBar", _enemyHealthBar);
    fields.Required("dartboard", _dartboard);
    fields.Required("deadState", _deadState);
    fields.Required("stateMachine", _stateMachine);
    fields.Required("freezingView", _freezingView);
    fields.Required("visibilityCheck", _visibilityCheck);
    fields.Optional("onDamage", _onDamage);
    fields.Optional("onDeath", _onDeath);
}

void EnemyBase::Construct(ExplosionPool& explosionPool, IceExplosionPool& iceExplosionPool,
                          LightningStrikePool& lightningStrikePool, AllServices& allServices) {
    _explosionPool = &explosionPool;
    _iceExplosionPool = &iceExplosionPool;
    _lightningStrikePool = &lightningStrikePool;
    _enemySpawner = allServices.GetService<EnemySpawner>();
}

void EnemyBase::Init() {
    _isFirstHit = true;
    _health = _maxHealth;
    _enemyHealthBar->UpdateSlider(_health, _maxHealth);
    _stateMachine->Init();
    _stateMachine->Reload();
    _isSlowingDown = false;
}

// The state machine stands still while the freeze timer runs. The frame in which the timer runs
// out only hides the view; the states go on from the next frame.
void EnemyBase::Update() {
    if (_currentDelayFreezingShot <= 0) return Execute();
    _currentDelayFreezingShot -= Time().Delta();
    if (_currentDelayFreezingShot <= 0) _freezingView->SetActive(false);
}

void EnemyBase::Execute() {
    if (_stateMachine->CurrentState()) _stateMachine->Execute();
}

void EnemyBase::Damage(int damage) {
    _isFirstHit = false;
    _health -= damage;
    _enemyHealthBar->UpdateSlider(_health, _maxHealth);
    // Each hit sets the timer back to the full delay and does not add to it: with a delay of 2 and
    // 0.5 seconds left, a new hit makes it 2 again.
    if (_isFreezingShot) {
        _freezingView->SetActive(true);
        _currentDelayFreezingShot = _delayFreezingShot;
    }
    _onDamage.Invoke();
    if (_health <= 0) Dead();
}

// The check keeps a hit on an enemy already at 0 from running Dead a second time.
void EnemyBase::TryDamage(int damage) {
    if (_health > 0) Damage(damage);
}

void EnemyBase::TryDamage(int damage, std::vector<EnemyBase*>& previousTargets) {
    // The list holds the enemies this chain has already struck, so its size is the number of jumps
    // made. With 3 iterations, lists of 0, 1 and 2 are passed on and a list of 3 ends the chain.
    // This enemy joins the list before the search, so that it cannot be picked as its own
    // successor.
    if (_lightningStrikeIterations > std::ssize(previousTargets)) {
        previousTargets.push_back(this);
        PassLightningOn(previousTargets);
    }
    TryDamage(damage);
}

void EnemyBase::Dead() {
    // The spawner drops the enemy from its list in answer to this event, so the lightning search
    // below no longer finds it.
    OnDead.Raise(*this);
    _stateMachine->ChangeState(*_deadState);
    _onDeath.Invoke();
    if (_isDeadlyExplosion) _explosionPool->Explode(_dartboard->Position(), _explosiveShotData);
    if (_isDeadlyIceExplosion) _iceExplosionPool->Spawn().GetObject().SetPosition(_dartboard->Position());
    if (_isDeadlyLightningStrike) {
        std::vector<EnemyBase*> previousTargets;
        PassLightningOn(previousTargets);
    }
    Deactivate();
}

void EnemyBase::PassLightningOn(std::vector<EnemyBase*>& previousTargets) {
    const Vec2 from = GetObject().Position();
    EnemyBase* next = _enemySpawner->Nearest(from, [&](const EnemyBase& enemy) {
        return enemy.GetObject().IsActiveSelf() &&
               std::find(previousTargets.begin(), previousTargets.end(), &enemy) == previousTargets.end();
    });
    // Only the nearest candidate is tested. If it stands at the maximum distance or beyond, nobody
    // is struck.
    if (next && Distance(from, next->GetObject().Position()) < _maxDistanceDeadlyLightningStrike)
        _lightningStrikePool->Spawn().Place(from, *next, previousTargets);
}

void EnemyBase::DeadlyExplosionOn(const ExplosiveShotData& data) {
    _isDeadlyExplosion = true;
    _explosiveShotData = data;
}

// Arms the freeze for later hits and starts no timer itself. Switching it off likewise lets a
// running freeze finish.
void EnemyBase::FreezingShotOn(float delayFreezingShot) {
    _isFreezingShot = true;
    _delayFreezingShot = delayFreezingShot;
}

void EnemyBase::DeadlyLightningStrikeOn(float maxDistance, int lightningStrikeIterations) {
    _isDeadlyLightningStrike = true;
    _maxDistanceDeadlyLightningStrike = maxDistance;
    _lightningStrikeIterations = lightningStrikeIterations;
}

void EnemyBase::SlowingDownOn(float slowingDownMultiplier) {
    _isSlowingDown = true;
    _slowingDownMultiplier = slowingDownMultiplier;
}

}  // namespace tumbleyard::Hailburst
