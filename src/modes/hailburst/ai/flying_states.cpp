/*
 * Moves enemies by shifting their object's position a little each frame along a chosen direction.
 * FlyState takes its directions from a FlyData table and passes both random draws and rebounds
 * through Apply, which keeps view, timer and direction in step. MovingRandomDirectionState draws
 * once on entry and then holds its course.
 */
#include "modes/hailburst/ai/flying_states.h"

#include "modes/hailburst/enemies/contact_attacks.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/enemies/enemy_views.h"
#include "modes/hailburst/levels/level_markers.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Hailburst {

namespace {

void Drift(Object& object, Vec2 direction, float way) {
    // Multiplying by the length makes (1, 1) cover 1.41 times 1.41, or 2 times `way`, where (1, 0)
    // covers 1. A zero direction stays put.
    object.SetPosition(object.Position() + direction * Length(direction) * way);
}

}  // namespace

void FlyState::Describe(Fields& fields) {
    AnimatedState::Describe(fields);
    fields.Required("enemy", _enemy);
    fields.Required("enemyFlightDirections", _enemyFlightDirections);
    fields.Required("stopLayerMask", _stopLayerMask);
    fields.Optional("rotationPoint", _rotationPoint);
    fields.Required("repulsionZone", _repulsionZone);
    fields.Required("directionChangeTime", _directionChangeTime);
    fields.Required("speed", _speed);
}

// Runs from Awake, so the table is there before Enter makes its first draw.
void FlyState::Initialize() {
    if (_enemyFlightDirections == EnemyFlightDirections::Diagonals) {
        _flyData = std::make_unique<FlyDiagonal>();
    } else {
        _flyData = std::make_unique<FlyVerticalHorizontal>();
    }
}

void FlyState::Enter() {
    // The base enters the transitions first, so one that listens for new directions already hears
    // the draw made below.
    AnimatedState::Enter();
    if (_rotationPoint) _rotationPoint->SetRotation(0);
    _enemyAnimator->Walk();
    SetRandomDirection();
    // Paired with the Remove in Exit, so the zone turns this flier only while the state is
    // current.
    _repulsionZone->OnTriggerHero.Add(this, &FlyState::Rebound);
}

void FlyState::Execute() {
    AnimatedState::Execute();
    Drift(_enemy->GetObject(), _direction, _speed * Time().Delta());
    _directionChangeTimer += Time().Delta();
    // Apply resets the timer, so a rebound also earns a full `directionChangeTime` before the next
    // draw.
    if (_directionChangeTimer >= _directionChangeTime) SetRandomDirection();
}

void FlyState::Exit() {
    AnimatedState::Exit();
    _repulsionZone->OnTriggerHero.Remove(this);
}

void FlyState::OnTriggerEnter(Collider& other) {
    const Object& object = other.GetObject();
    if (_stopLayerMask.Has(object.GetLayer()) || object.Find<FlyingEnemyBlocker>()) Rebound();
}

void FlyState::SetRandomDirection() {
    Apply(_flyData->GetRandomDirection(Rng()));
    // Rebound doesn't raise this, so listeners hear of random draws and not of bounces.
    OnSetNewRandomDirection.Raise();
}

void FlyState::Rebound() {
    Apply(_flyData->GetReboundDirection());
}

void FlyState::Apply(const DirectionData& direction) {
    _enemyAnimator->VeerView(direction.GetSide());
    _directionChangeTimer = 0;
    _direction = direction.DirectionValue;
}

void MovingRandomDirectionState::Describe(Fields& fields) {
    EnemyStateBase::Describe(fields);
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("speed", _speed);
}

void MovingRandomDirectionState::Enter() {
    EnemyStateBase::Enter();
    ChangeDirection();
}

void MovingRandomDirectionState::Execute() {
    EnemyStateBase::Execute();
    Drift(_rigidbody2D->GetObject(), _direction, _speed * Time().Delta());
}

void MovingRandomDirectionState::ChangeDirection() {
    // Each axis is drawn apart from -1, 0 and 1, which gives nine pairs; (0, 0) is the one that
    // stands still.
    _direction = {GetRandomDirection(), GetRandomDirection()};
}

}  // namespace tumbleyard::Hailburst
