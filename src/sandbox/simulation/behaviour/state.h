#pragma once

#include "platform/base/math.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Sandbox {

// One way for an object to behave. Its owner passes on the calls of the frame while it is current.
class State : public Tracked {
public:
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void PhysicsUpdate() {}
    virtual void LateUpdate() {}
    virtual void InputVelocity(Vec2 /*input*/) {}
};

// A state of a character's hands.
class EquipmentState : public State {
public:
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    virtual void MakeOneAttack() {}
};

// The resting state of props and of the simple vehicle.
class IdleState : public State {};

}  // namespace tumbleyard::Sandbox
