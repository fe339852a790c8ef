/*
 * Stretches a bolt from a point to an enemy, damages that enemy at once and gives the bolt back to
 * its pool after a delay. The pool holds the current damage and delay and passes them on through
 * Init, which Place relies on.
 */
#include "modes/hailburst/blasts/lightning_strike.h"

#include "modes/hailburst/enemies/enemy_base.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void LightningStrike::Describe(Fields& fields) {
    fields.Required("view", _view);
    fields.Required("scale", _scale);
}

void LightningStrike::Init(int damage, float delayDeactivate) {
    _damage = damage;
    _delayDeactivate = delayDeactivate;
}

void LightningStrike::Place(Vec2 from, EnemyBase& enemy, std::vector<EnemyBase*>& previousTargets) {
    const Vec2 to = enemy.GetObject().Position();
    // The object sits halfway with its y axis towards the enemy: from (0, 0) to (0, 6) it lies at
    // (0, 3), turned by 90 - 90 = 0, and the view's x scale is 3 * _scale.
    GetObject().SetPose((from + to) * 0.5f, AngleOf(to - from) - 90);
    _view->SetLocalScale({Distance(from, to) / 2 * _scale, 1});
    enemy.TryDamage(_damage, previousTargets);
    Activate();
    StartRoutine(ReleaseLater());
}

Routine LightningStrike::ReleaseLater() {
    co_await Seconds(_delayDeactivate);
    _pool->TryRelease(*this);
}

void LightningStrikePool::DeadlyLightningStrikeOn(int damage, float delayDeactivate) {
    _damage = damage;
    _delayDeactivate = delayDeactivate;
    for (LightningStrike* bolt : Items())
        if (bolt->GetObject().IsActiveSelf()) bolt->Init(damage, delayDeactivate);
}

void LightningStrikePool::OnSpawned(LightningStrike& bolt) {
    bolt.Activate();
    bolt.Init(_damage, _delayDeactivate);
}

}  // namespace tumbleyard::Hailburst
