#pragma once

#include <memory>

#include "modes/hailburst/ai/fly_data.h"
#include "modes/hailburst/ai/simple_states.h"
#include "modes/hailburst/ai/state_machine.h"
#include "platform/physics/contact.h"

namespace tumbleyard {
class Collider;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class EnemyBase;
class RepulsionZone;

// Flies `enemy` one way, drawn anew every `directionChangeTime` seconds. It turns back at the hero, at blockers and at
// the layers of `stopLayerMask`, so it belongs on an object that hears of contacts. Diagonals are twice as fast.
class FlyState : public AnimatedState, public TriggerListener, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void OnTriggerEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override { OnTriggerEnter(contact.other); }

    Event<> OnSetNewRandomDirection;

private:
    void SetRandomDirection();
    void Rebound();
    void Apply(const DirectionData& direction);

    Ref<EnemyBase> _enemy;
    EnemyFlightDirections _enemyFlightDirections{};
    LayerMask _stopLayerMask;
    Ref<Object> _rotationPoint;
    Ref<RepulsionZone> _repulsionZone;
    float _directionChangeTime = 0;
    float _speed = 0;
    std::unique_ptr<FlyData> _flyData;
    Vec2 _direction;
    float _directionChangeTimer = 0;
};

// Drifts in one of eight directions, or not at all, drawn on each entry. Diagonals are twice as fast.
class MovingRandomDirectionState : public EnemyStateBase {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Execute() override;

    void ChangeDirection();
    int GetRandomDirection() { return Rng().Range(-1, 2); }

private:
    Ref<Rigidbody> _rigidbody2D;
    float _speed = 0;
    Vec2 _direction;
};

}  // namespace tumbleyard::Hailburst
