/*
 * Gives enemy states whose own work is done once, on entry. After that the inherited Execute just
 * runs the transitions, so these decide how long a state lasts. Overrides call the base Enter as
 * well, because that is what enters the transitions.
 */
#include "modes/hailburst/ai/simple_states.h"

#include "modes/hailburst/enemies/enemy_gun.h"
#include "modes/hailburst/enemies/enemy_views.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void AnimatedState::Describe(Fields& fields) {
    EnemyStateBase::Describe(fields);
    fields.Required("enemyAnimator", _enemyAnimator);
}

void IdleEnemyState::Enter() {
    AnimatedState::Enter();
    _enemyAnimator->Idle();
}

void DeadEnemyState::Enter() {
    AnimatedState::Enter();
    _enemyAnimator->Deactivate();
}

void ShootEnemyAttack::Describe(Fields& fields) {
    AnimatedState::Describe(fields);
    fields.Required("gun", _gun);
}

void ShootEnemyAttack::Enter() {
    AnimatedState::Enter();
    _enemyAnimator->Shoot();
    // Firing again takes a new entry into this state.
    _gun->Fire();
}

void StopAimState::Enter() {
    // The pose ends before the transitions are entered.
    _enemyAnimator->StopAim();
    AnimatedState::Enter();
}

void StopRotateState::Describe(Fields& fields) {
    EnemyStateBase::Describe(fields);
    fields.Required("rotationPoint", _rotationPoint);
}

void StopRotateState::Enter() {
    _rotationPoint->SetRotation(0);
    EnemyStateBase::Enter();
}

}  // namespace tumbleyard::Hailburst
