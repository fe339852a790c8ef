/*
 * Keeps one current state, runs Exit and Enter around a change and forwards the owner's calls to
 * that state. A state passed by plain pointer must be kept alive by its owner, while one passed as
 * a unique_ptr stays here until the next such change, even after it has been left.
 */
#include "sandbox/simulation/behaviour/state_machine.h"

#include <utility>

namespace tumbleyard::Sandbox {

void StateMachine::Initialize(State& startState) {
    _current = startState;
    startState.Enter();
}

void StateMachine::ChangeState(State* newState) {
    if (_current) _current->Exit();
    // Set before Enter, so CurrentState already gives the new state while that runs.
    _current = newState;
    if (newState) newState->Enter();
}

void StateMachine::ChangeState(std::unique_ptr<State> newState) {
    // The one kept before may be current, and has to live through its Exit.
    const std::unique_ptr<State> previous = std::exchange(_kept, std::move(newState));
    ChangeState(_kept.get());
}

void StateMachine::Update() const {
    if (_current) _current->Update();
}

void StateMachine::PhysicsUpdate() const {
    if (_current) _current->PhysicsUpdate();
}

void StateMachine::LateUpdate() const {
    if (_current) _current->LateUpdate();
}

void StateMachine::InputVelocity(Vec2 input) const {
    if (_current) _current->InputVelocity(input);
}

}  // namespace tumbleyard::Sandbox
