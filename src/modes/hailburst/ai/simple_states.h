#pragma once

#include "modes/hailburst/ai/state_machine.h"

namespace tumbleyard::Hailburst {

class EnemyAnimator;
class EnemyGun;

// The base of the states that drive an `enemyAnimator`.
class AnimatedState : public EnemyStateBase {
public:
    void Describe(Fields& fields) override;

protected:
    Ref<EnemyAnimator> _enemyAnimator;
};

// Stands still.
class IdleEnemyState : public AnimatedState {
public:
    void Enter() override;
};

// Hides the enemy's art.
class DeadEnemyState : public AnimatedState {
public:
    void Enter() override;
};

// Fires `gun` once on each entry.
class ShootEnemyAttack : public AnimatedState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;

private:
    Ref<EnemyGun> _gun;
};

// Ends the aiming pose.
class StopAimState : public AnimatedState {
public:
    void Enter() override;
};

// Sets `rotationPoint` level again.
class StopRotateState : public EnemyStateBase {
public:
    void Describe(Fields& fields) override;
    void Enter() override;

private:
    Ref<Object> _rotationPoint;
};

}  // namespace tumbleyard::Hailburst
