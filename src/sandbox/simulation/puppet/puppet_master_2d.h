#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "sandbox/simulation/behaviour/state_machine.h"
#include "sandbox/simulation/puppet/muscle_2d.h"
#include "sandbox/simulation/puppet/puppet_states.h"

namespace tumbleyard::Sandbox {

class LimbRetainer;
class PuppetRotator;

// Works the muscles of a ragdoll, or lets it fall. Fields: the private members down to muscles.
class PuppetMaster2D : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Init(); }
    void FixedUpdate() override { _stateMachine.PhysicsUpdate(); }
    void LateUpdate() override { _stateMachine.LateUpdate(); }

    void SetBehaviourState(State& state);
    // Gets there in `time` seconds.
    void SetPinWeight(float value, float time);
    // Does nothing on stairs.
    void Fall();
    void GetUp();
    void Dead();
    // Only for a puppet that stands and is not in a jump.
    void ZeroGravity();
    void NormalGravity();
    void OnGravity() const;
    void OffGravity() const;
    // Crouches: from 0, upright, to -1.
    void SetDownOffset(float percent);
    void Jump(Vec2 force, float duration, float delay);
    void SwitchToAlternativePin();
    void SwitchToNoramlPin();
    // Moves the anchor to a seat's point within `delay` seconds, and keeps the pose turned like that point.
    void SetAnchorToPoint(Object& point, float delay);
    void RemoveAnchor(float delay);

    // From the animated rig to the physics rig, without and with the crouch.
    Vec2 HandOffset() const { return _anchor->Position() - _target->Position(); }
    Vec2 Offset() const { return HandOffset() + _offset; }
    bool IsActive() const { return _activeState && _stateMachine.CurrentState() == &*_activeState; }
    float PinWeight() const { return _pinWeight; }
    float RotationPinWeight() const { return _rotationPinWeight; }
    float MaxPin() const { return _maxPin; }
    float DistanceFromGround() const { return _distanceFromGround - _bandShift; }
    float DistanceToUp() const { return _distanceToUp - _bandShift; }
    Rigidbody& MainBody() const { return *_mainBody; }
    GravityState GetGravityState() const { return _activeState->GetGravityState(); }
    bool InJump() const { return _inJump; }
    const std::vector<Muscle2D>& Muscles() const { return _muscles; }

    // Speeds; the vertical one counts on stairs.
    float HorizontalInput = 0;
    float VerticalInput = 0;
    Event<> OnActiveState;
    Event<> OnLanding;

private:
    void Init();
    Routine MoveToAnchor(Ref<Object> point, float delay);

    // The fixed step that the muscles were tuned for.
    float _referenceTimestep = 0.02f;
    Ref<Rigidbody> _mainBody;
    // The same point in the animated rig and in the physics rig.
    Ref<Object> _target;
    Ref<Object> _anchor;
    Ref<Object> _animationComponent;
    Ref<Object> _physicsComponent;
    Ref<PuppetRotator> _puppetRotator;
    Ref<StandingSystem> _standingSystem;
    Ref<LimbRetainer> _limbRetainer;
    // A full crouch pulls the bones down by this much, and adds the second to both edges of the band.
    float _maxDownOffset = 0;
    float _groundOffset = 0;
    // The upper and the lower edge of the standing band.
    float _distanceFromGround = 2;
    float _distanceToUp = 1.8f;
    float _fallenPinWeight = 0;
    float _normalPinWeight = 1;
    float _pinWeight = 1;
    float _rotationPinWeight = 1;
    float _maxPin = 1;
    std::vector<Muscle2D> _muscles;

    Vec2 _offset;
    float _bandShift = 0;
    bool _inJump = false;
    StateMachine _stateMachine;
    std::optional<ActivePuppetState> _activeState;
    FallPuppetState _fallState;
    GetUpPuppetState _getUpState;
    Tween _pinTween;
    Tween _anchorTween;
    TaskHandle _moveToAnchor;
};

}  // namespace tumbleyard::Sandbox
