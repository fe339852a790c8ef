#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "sandbox/simulation/ai/ai_state_machine.h"
#include "sandbox/simulation/ai/target_config.h"

namespace tumbleyard::Sandbox {

class IInputListener;

// The base of brains: a state machine that runs every frame, and a slower tick beside it.
//
// Fields: tickDelay (seconds, 1; below 0 it is every frame).
class AIBase : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    virtual void Pause() { SetEnabled(false); }
    virtual void Run() { SetEnabled(true); }
    // Called once, when the brain has its input listener.
    virtual void InitStateMachine() = 0;
    virtual std::string GetAdditionalFsmDebugInfo() const { return {}; }

    void SetupInputListener(IInputListener& inputListener);
    const AIState* CurrentState() const { return _fsm ? _fsm->CurrentState() : nullptr; }

protected:
    virtual void Tick() {}
    void AddTransition(const Transition& transition) { _fsm->AddTransition(transition); }
    void ClearTransitions() { _fsm->Clear(); }

    Ref<IInputListener> _inputListener;
    std::optional<AIStateMachine> _fsm;

private:
    float _tickDelay = 1;
    double _timeOfNextTick = 0;
};

// A brain that can be given a target.
class AIEnemy : public AIBase {
public:
    virtual void SetTarget(const TargetConfig& config) { _targetConfig = config; }

protected:
    TargetConfig _targetConfig;
};

}  // namespace tumbleyard::Sandbox
