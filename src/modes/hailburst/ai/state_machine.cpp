/*
 * Runs one state at a time and lets the transitions of that state pick the next. Execute goes from
 * machine to state to transitions, and a transition calls back into ChangeState.
 */
#include "modes/hailburst/ai/state_machine.h"

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void StateMachine::Initialize(IState& start) {
    // Set before Enter, so a change made during Enter leaves the new state and not the old one.
    _currentState = start;
    start.Enter();
}

void StateMachine::ChangeState(IState& next) {
    // Needs a current state, so Init has to come first.
    _currentState->Exit();
    Initialize(next);
}

void EnemyStateMachine::Describe(Fields& fields) {
    fields.Required("startState", _startState);
}

void EnemyStateMachine::Init() {
    Initialize(*_startState);
}

void EnemyStateMachine::Reload() {
    ChangeState(*_startState);
}

void EnemyStateBase::Describe(Fields& fields) {
    fields.Optional("transitions", _transitions);
}

void EnemyStateBase::Enter() {
    ForEachTransition(&Transition::Enter);
}

void EnemyStateBase::Exit() {
    ForEachTransition(&Transition::Exit);
}

void EnemyStateBase::Execute() {
    ForEachTransition(&Transition::Execute);
}

void EnemyStateBase::ForEachTransition(void (Transition::*step)()) {
    // Empty slots in the list are skipped.
    for (Transition* transition : _transitions)
        if (transition) (transition->*step)();
}

void Transition::Describe(Fields& fields) {
    fields.Required("enemyStateMachine", _enemyStateMachine);
    fields.Required("nextState", _nextState);
}

}  // namespace tumbleyard::Hailburst
