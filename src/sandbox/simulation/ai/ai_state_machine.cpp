/*
 * Runs one state at a time and moves between states by conditions. Transitions are filed by the
 * class of their From state, and SetState looks up the list for the state it enters. Add them
 * before entering the state: a list first made afterwards is not seen until the next change.
 */
#include "sandbox/simulation/ai/ai_state_machine.h"

#include <utility>

#include "platform/scene/clock.h"

namespace tumbleyard::Sandbox {

void AIStateMachine::AddTransition(const Transition& transition) {
    const AIState& from = *transition.From;
    _transitions[typeid(from)].push_back(transition);
}

void AIStateMachine::Clear() {
    _transitions.clear();
    _currentTransitions = nullptr;
    if (AIState* state = std::exchange(_currentState, nullptr)) state->OnExit();
}

void AIStateMachine::SetState(AIState& state) {
    if (&state == _currentState) return;
    if (_decisionDelay > 0) {
        // A change asked for too early is dropped, not queued.
        if (_clock.Now() < _timeOfNextPossibleDecision) return;
        _timeOfNextPossibleDecision = _clock.Now() + _decisionDelay;
    }
    if (_currentState) _currentState->OnExit();
    _currentState = &state;
    const auto found = _transitions.find(typeid(state));
    _currentTransitions = found != _transitions.end() ? &found->second : nullptr;
    state.OnEnter();
}

void AIStateMachine::Tick() {
    if (AIState* next = FindNextState()) SetState(*next);
    if (_currentState) _currentState->Tick();
}

AIState* AIStateMachine::FindNextState() const {
    if (!_currentTransitions) return nullptr;
    // States of the same class share a list, hence the check of From. Conditions run in the order
    // added, and the first match wins.
    for (const Transition& transition : *_currentTransitions)
        if (transition.Condition() && transition.From == _currentState) return transition.To;
    return nullptr;
}

}  // namespace tumbleyard::Sandbox
