/*
 * The gun's routine switches a damaging trigger on for a single frame at a time, while the visible
 * flame stays on from `On` to `Off`. Enemies are hurt on entering the trigger, so each new
 * activation can hurt those still standing in it.
 */
#include "modes/hailburst/weapons/flamethrower.h"

#include "modes/hailburst/enemies/enemy_base.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void FlamethrowerAttack::Describe(Fields& fields) {
    fields.Required("damage", _damage);
}

void FlamethrowerAttack::OnTriggerEnter(Collider& other) {
    if (EnemyBase* enemy = other.GetObject().Find<EnemyBase>()) enemy->TryDamage(_damage);
}

void FlamethrowerGun::Describe(Fields& fields) {
    fields.Required("attack", _attack);
    fields.Required("fireView", _fireView);
    fields.Required("attackDelay", _attackDelay);
}

void FlamethrowerGun::On() {
    _fireView->SetActive(true);
    StartRoutine(FireLoop());
}

void FlamethrowerGun::Off() {
    _fireView->SetActive(false);
    // The loop may be stopped in the frame when the trigger is on, before its own `Deactivate`, so
    // the trigger is switched off explicitly afterwards.
    StopAllRoutines();
    _attack->Deactivate();
}

Routine FlamethrowerGun::FireLoop() {
    for (;;) {
        // The delay comes first, then the wait for a target, so a target that appears after the
        // delay has run out is attacked without a further pause.
        co_await Seconds(_attackDelay);
        while (!_target) co_await NextFrame();
        _attack->Activate();
        co_await NextFrame();
        _attack->Deactivate();
    }
}

}  // namespace tumbleyard::Hailburst
