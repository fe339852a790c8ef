/*
 * Turns an enemy's view to the hero each frame, and in the derived states also moves a bone or
 * rotates a point after it. Each override runs its base first, so transitions and the turn come
 * before its own step. Construct has to supply the target before the first Execute.
 */
#include "modes/hailburst/ai/facing_states.h"

#include "modes/hailburst/enemies/enemy_views.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/hero/side.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void TurnState::Construct(Hero& hero) {
    _target = hero.Dartboard();
}

void TurnState::Execute() {
    AnimatedState::Execute();
    const float x = Normalized(_target->Position() - GetObject().Position()).x;
    // Straight above or below, x is 0 and the enemy keeps its side.
    if (x != 0) _enemyAnimator->VeerView(x < 0 ? Side::Left : Side::Right);
}

void AimingState::Describe(Fields& fields) {
    TurnState::Describe(fields);
    fields.Required("targetBone", _targetBone);
}

void AimingState::Enter() {
    TurnState::Enter();
    _enemyAnimator->StartAim();
}

void AimingState::Execute() {
    TurnState::Execute();
    _targetBone->SetPosition(_target->Position());
}

void TurnRotateState::Describe(Fields& fields) {
    TurnState::Describe(fields);
    fields.Required("rotationPoint", _rotationPoint);
    fields.Required("rotationSpeed", _rotationSpeed);
}

void TurnRotateState::Execute() {
    TurnState::Execute();
    // A target straight left lies at 180, which less 180 gives a level 0.
    const float facing = _enemyAnimator->CurrentSide() == Side::Left ? 180 : 0;
    const float goal = AngleOf(_target->Position() - _rotationPoint->Position()) - facing;
    const float now = _rotationPoint->Rotation();
    // At speed 5, a frame of 0.1 s closes half the gap; the clamp stops longer frames from
    // overshooting.
    _rotationPoint->SetRotation(now + DeltaAngle(now, goal) * Clamp01(Time().Delta() * _rotationSpeed));
}

}  // namespace tumbleyard::Hailburst
