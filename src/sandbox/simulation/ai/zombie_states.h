#pragma once

#include "platform/scene/object.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/ai/ai_configs.h"
#include "sandbox/simulation/ai/ai_state_machine.h"
#include "sandbox/simulation/contracts/enums.h"

namespace tumbleyard::Sandbox {

class BaseCharacter;
class IInputListener;
class PickableWeapon;
struct TargetConfig;

// The base of a zombie's states, which walk its body through the input listener. Both last as long as the state does.
class AIMovingState : public AIState {
public:
    AIMovingState(Object& mainBody, IInputListener& inputListener)
        : _transform(mainBody), _inputListener(inputListener) {}

protected:
    float OwnX() const { return _transform.Position().x; }
    // From the body to the target; zero once that is gone.
    Vec2 WayTo(const TargetConfig& target) const;
    const Clock& Time() const;
    void Move(float inputX) const;
    // Builds the input up towards a side for one frame, and moves by it.
    void Accelerate(float side, const AIInputConfig& config);

    Object& _transform;
    IInputListener& _inputListener;
    float _inputX = 0;
};

// Walks to random points, and rests at each.
class AIWanderState : public AIMovingState {
public:
    AIWanderState(Object& mainBody, IInputListener& inputListener, const AIWanderConfig& config)
        : AIMovingState(mainBody, inputListener), _config(config) {}

    void OnEnter() override { GoToNextPoint(); }
    void Tick() override;
    void OnExit() override;

private:
    void GoToNextPoint();
    void CheckStuck();
    void Sleep();

    const AIWanderConfig& _config;
    bool _isSleeping = false;
    double _sleepTime = 0;
    float _sleepDuration = 0;
    float _targetX = 0;
    float _directionX = 1;
    Tween _slowDownTween;
    float _lastX = 0;
    double _lastCheckMovement = 0;
};

// Walks towards the target.
class AIMoveTowardTargetState : public AIMovingState {
public:
    AIMoveTowardTargetState(Object& mainBody, IInputListener& inputListener, const AIMoveTowardTargetConfig& config,
                            const TargetConfig& targetConfig)
        : AIMovingState(mainBody, inputListener), _config(config), _targetConfig(targetConfig) {}

    void OnEnter() override { _inputX = 0; }
    void Tick() override;
    void OnExit() override { Move(0); }

private:
    const AIMoveTowardTargetConfig& _config;
    const TargetConfig& _targetConfig;
};

// Swings the arms at the target, and steps back from one that is too close.
class AIAttackState : public AIMovingState {
public:
    AIAttackState(Object& mainBody, IInputListener& inputListener, const AIAttackConfig& config,
                  BaseCharacter& character, PickableWeapon& pickableWeapon, const TargetConfig& targetConfig);

    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

private:
    // The hands are armed on the way up.
    enum class AttackState { None, Swing, Punch };

    void LookAt(LookSide side);
    void UpdateSwing();
    void StartSwing();
    void StartPunch();

    const AIAttackConfig& _config;
    const TargetConfig& _targetConfig;
    LookSide _lastLookSide = LookSide::Right;
    BaseCharacter& _character;
    Ref<PickableWeapon> _pickableWeapon;
    AttackState _state = AttackState::None;
    float _currentSwingAngel = 0;
    float _downAngel = 0;
};

}  // namespace tumbleyard::Sandbox
