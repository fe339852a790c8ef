#pragma once

#include "modes/hailburst/ai/simple_states.h"
#include "platform/scene/ref.h"

namespace tumbleyard {
class Fields;
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class Hero;

// Keeps facing the hero.
class TurnState : public AnimatedState {
public:
    void Construct(Hero& hero);
    void Execute() override;

protected:
    Ref<Object> _target;
};

// Faces the hero in the aiming pose, and keeps `targetBone` on it for the rig to follow.
class AimingState : public TurnState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Execute() override;

private:
    Ref<Object> _targetBone;
};

// Faces the hero and swings `rotationPoint` towards it, by `rotationSpeed` times the gap a second.
class TurnRotateState : public TurnState {
public:
    void Describe(Fields& fields) override;
    void Execute() override;

private:
    Ref<Object> _rotationPoint;
    float _rotationSpeed = 0;
};

}  // namespace tumbleyard::Hailburst
