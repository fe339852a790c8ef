#pragma once

#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "sandbox/simulation/behaviour/state.h"

namespace tumbleyard {
class Object;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class PuppetMaster2D;
class StandingSystem;

enum class GravityState { NormalGravity, ZeroGravity };

// A puppet with its muscles on: they follow the animated rig, and hold the upper body within the standing band.
class ActivePuppetState : public State {
public:
    ActivePuppetState(PuppetMaster2D& puppetMaster2D, StandingSystem& standingSystem);

    void Enter() override { EnableOverrideGravity(); }
    void Exit() override { DisableOverrideGravity(); }
    void PhysicsUpdate() override;

    // Switch the standing band.
    void EnableOverrideGravity() { _overrideGravity = true; }
    void DisableOverrideGravity() { _overrideGravity = false; }
    void Jump(Vec2 force, float duration, float delay);
    void ZeroGravity() { _gravityState = GravityState::ZeroGravity; }
    void NormalGravity();
    GravityState GetGravityState() const { return _gravityState; }
    // From now on the animated rig turns with the point.
    void AnchorAnimationComponent(Object& point, Object& animationComponent);
    void RemoveAnchorFromAnimation();

    Event<> OnLanding;

private:
    void NormalGravityUpdate() const;
    void ZeroGravityUpdate() const;
    void Drive(Vec2 move, float upperBodyPush = 0, float otherPush = 0) const;
    void StartJump(Vec2 force, float duration);

    PuppetMaster2D& _puppetMaster2D;
    StandingSystem& _standingSystem;
    bool _overrideGravity = false;
    bool _isForced = false;
    Vec2 _jumpVector;
    GravityState _gravityState = GravityState::NormalGravity;
    Ref<Object> _anchorPoint;
    Ref<Rigidbody> _anchorBody;
    Ref<Object> _animationComponent;
};

// A plain ragdoll.
class FallPuppetState : public State {};

// The moment between lying and standing.
class GetUpPuppetState : public State {};

// Keeps an animated rig turned like a target.
class AnchorPuppetState : public State {
public:
    AnchorPuppetState(Object& target, Object& animationComponent);
    void PhysicsUpdate() override;
    void Exit() override;

private:
    Ref<Object> _target;
    Ref<Object> _animationComponent;
};

}  // namespace tumbleyard::Sandbox
