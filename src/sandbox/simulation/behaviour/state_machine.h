#pragma once

#include <memory>

#include "platform/scene/ref.h"
#include "sandbox/simulation/behaviour/state.h"

namespace tumbleyard::Sandbox {

// Holds the current state of an object, or none. It never updates the state by itself.
class StateMachine {
public:
    State* CurrentState() const { return _current; }
    void SetCurrentState(State* state) { _current = state; }

    // Enters the state without leaving another.
    void Initialize(State& startState);
    // Leaves the current state and enters the new one, even when they are the same. Null leaves the machine empty.
    void ChangeState(State* newState);
    // The same for a state that is made for one use, such as a drag; the machine keeps it.
    void ChangeState(std::unique_ptr<State> newState);
    void ChangeState(std::nullptr_t) { ChangeState(static_cast<State*>(nullptr)); }

    // For the owner to call; they do nothing while there is no state.
    void Update() const;
    void PhysicsUpdate() const;
    void LateUpdate() const;
    void InputVelocity(Vec2 input) const;

private:
    Ref<State> _current;
    std::unique_ptr<State> _kept;
};

// The machine of a character: a movement layer and a hands layer, which change independently.
class EqupmentStateMachine : public StateMachine {
public:
    State* GetState() const { return CurrentState(); }
    EquipmentState* GetEquipmentState() const { return static_cast<EquipmentState*>(_hands.CurrentState()); }
    void SetEquipmentState(EquipmentState* state) { _hands.SetCurrentState(state); }

    void InitializeControl(State& state) { Initialize(state); }
    void InitializeEquipment(EquipmentState& state) { _hands.Initialize(state); }
    void ChangeEquipmentState(EquipmentState* newState) { _hands.ChangeState(newState); }

private:
    StateMachine _hands;
};

}  // namespace tumbleyard::Sandbox
