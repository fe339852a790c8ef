#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/tracked.h"

namespace tumbleyard {
class Clock;
}

namespace tumbleyard::Sandbox {

// One thing that a brain can be busy with.
class AIState : public Tracked {
public:
    virtual void OnEnter() = 0;
    virtual void Tick() = 0;
    virtual void OnExit() = 0;

    std::string Commentary;
};

// A way from one state to another. Both must outlast the machine's use of it.
struct Transition {
    AIState* From = nullptr;
    AIState* To = nullptr;
    std::function<bool()> Condition;
};

// A whole way of behaving: the transitions, and the state to begin in.
class AIPattern {
public:
    void AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }
    void SetDefaultState(AIState& state) { _defaultState = &state; }

    const std::vector<Transition>& Transitions() const { return _transitions; }
    AIState* DefaultState() const { return _defaultState; }

private:
    std::vector<Transition> _transitions;
    AIState* _defaultState = nullptr;
};

// Ticks the current state of a brain, after taking the first of its transitions whose condition holds.
class AIStateMachine {
public:
    // With a delay above 0, the state changes at most once in that many seconds.
    AIStateMachine(const Clock& clock, float decisionDelay) : _clock(clock), _decisionDelay(decisionDelay) {}

    AIState* CurrentState() const { return _currentState; }
    void AddTransition(const Transition& transition);
    // Forgets the transitions and leaves the current state.
    void Clear();
    void SetState(AIState& state);
    void Tick();

private:
    AIState* FindNextState() const;

    const Clock& _clock;
    // By the class of the state they lead from.
    std::unordered_map<std::type_index, std::vector<Transition>> _transitions;
    const std::vector<Transition>* _currentTransitions = nullptr;
    AIState* _currentState = nullptr;
    float _decisionDelay;
    double _timeOfNextPossibleDecision = 0;
};

}  // namespace tumbleyard::Sandbox
