/*
 * Drives an enemy's animation triggers, with one routine that adds a random dance while it idles.
 * `_process` doubles as the state: running means calm, stopped means frightened or dead.
 * `PlayIdle` starts it, `PlayFear` and `Deactivate` stop it, and death sets a flag that makes
 * later calls to `PlayIdle` do nothing.
 */
#include "modes/plinkard/enemies/enemy_animator.h"

#include "platform/animation/animator.h"
#include "platform/animation/rig/root_motion.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void AnimationNamesInspector::Describe(Fields& fields) {
    fields.Required("fear", Fear);
    fields.Required("dance", Dance);
    fields.Required("win", Win);
    fields.Required("idle", Idle);
    fields.Required("die", Die);
}

void EnemyAnimator::Describe(Fields& fields) {
    fields.Required("rootMotion", _rootMotion);
    fields.Optional("minAnimationInterval", _minAnimationInterval);
    fields.Optional("maxAnimationInterval", _maxAnimationInterval);
    // The two ranges meet at 5, so the minimum can't exceed the maximum when both checks pass.
    fields.Check("minAnimationInterval", _minAnimationInterval >= 3 && _minAnimationInterval <= 5,
                 "must be from 3 to 5");
    fields.Check("maxAnimationInterval", _maxAnimationInterval >= 5 && _maxAnimationInterval <= 10,
                 "must be from 5 to 10");
}

void EnemyAnimator::Initialize() {
    _names = GetObject().FindInChildren<AnimationNamesInspector>();
    _animator = GetObject().FindInChildren<Animator>();
    // Comes last because it plays the idle animation, which needs both lookups above.
    Activate();
}

void EnemyAnimator::Activate() {
    _rootMotion->SetEnabled(true);
    PlayIdle();
}

void EnemyAnimator::Deactivate() {
    _rootMotion->SetEnabled(false);
    _process.Stop();
    PlayDie();
}

void EnemyAnimator::PlayIdle() {
    if (_isDied) return;
    _animator->SetTrigger(_names->Idle);
    // Repeated calls keep the running routine, so its wait isn't restarted and no second one adds
    // dances.
    if (!_process.IsRunning()) _process = StartRoutine(DanceNowAndThen());
}

void EnemyAnimator::PlayFear() {
    // Fear is triggered once per calm spell: further calls find the routine stopped and do nothing
    // until `PlayIdle` starts it again.
    if (!_process.IsRunning()) return;
    _process.Stop();
    _animator->SetTrigger(Rng().Pick(_names->Fear));
}

void EnemyAnimator::PlayWin() {
    _animator->SetTrigger(Rng().Pick(_names->Win));
}

void EnemyAnimator::PlayDie() {
    _isDied = true;
    // A trigger stays set until a transition uses it, so a pending idle could otherwise pull the
    // enemy out of its death animation.
    _animator->ResetTrigger(_names->Idle);
    _animator->SetTrigger(_names->Die);
}

Routine EnemyAnimator::DanceNowAndThen() {
    while (true) {
        // The wait comes before the dance and is drawn anew each round, in real time rather than
        // game time.
        co_await RealSeconds(Rng().Range(_minAnimationInterval, _maxAnimationInterval));
        _animator->SetTrigger(Rng().Pick(_names->Dance));
    }
}

}  // namespace tumbleyard::Plinkard
