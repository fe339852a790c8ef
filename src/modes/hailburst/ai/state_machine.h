#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class EnemyStateBase;
class Transition;

// Something that a state machine can be in.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Execute() = 0;
};

// A state of an enemy.
class IEnemyState : public IState {};

// Holds the current state and forwards to it, so a machine can itself serve as a state.
class StateMachine : public Component, public IState {
public:
    void Enter() override { _currentState->Enter(); }
    void Exit() override { _currentState->Exit(); }
    void Execute() override { _currentState->Execute(); }

    void Initialize(IState& start);
    // The current state too is left and entered again.
    void ChangeState(IState& next);
    IState* CurrentState() const { return _currentState; }

private:
    Ref<IState> _currentState;
};

// An enemy's machine, which knows its `startState`.
class EnemyStateMachine : public StateMachine {
public:
    void Describe(Fields& fields) override;

    void Init();
    void Init(IEnemyState& state) { Initialize(state); }
    void ChangeEnemyState(IEnemyState& state) { ChangeState(state); }
    void Reload();

private:
    Ref<EnemyStateBase> _startState;
};

// A state that runs its `transitions`, all of them and in order, even after one has switched away.
class EnemyStateBase : public Component, public IEnemyState {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Initialize(); }

    void Enter() override;
    void Exit() override;
    void Execute() override;
    virtual void Initialize() {}

private:
    void ForEachTransition(void (Transition::*step)());

    std::vector<Ref<Transition>> _transitions;
};

// A way to `nextState`. This one is taken at once; derived ones add a condition.
class Transition : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Enter() {}
    virtual void Execute() { ChangeEnemyState(); }
    virtual void Exit() {}

    void ChangeEnemyState() { _enemyStateMachine->ChangeState(*_nextState); }

private:
    Ref<EnemyStateMachine> _enemyStateMachine;
    Ref<EnemyStateBase> _nextState;
};

}  // namespace tumbleyard::Hailburst
