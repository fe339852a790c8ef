/*
 * Holds a ragdoll's settings and moves its state machine between active, fallen and rising. While
 * the puppet is active, that state reads the weights, offsets and band edges back from here and
 * applies them to the muscles. Falling and rising also change the joint limits through the
 * rotator. Init has to run before the other calls, because the gravity state is asked of the
 * active state that it builds.
 */
#include "sandbox/simulation/puppet/puppet_master_2d.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/puppet/limb_retainer.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/puppet/standing_system.h"

namespace tumbleyard::Sandbox {

void PuppetMaster2D::Describe(Fields& fields) {
    fields.Optional("referenceTimestep", _referenceTimestep);
    fields.Check("referenceTimestep", _referenceTimestep > 0, "must be above 0");
    fields.Required("mainBody", _mainBody);
    fields.Required("target", _target);
    fields.Required("anchor", _anchor);
    fields.Required("animationComponent", _animationComponent);
    fields.Required("physicsComponent", _physicsComponent);
    fields.Required("puppetRotator", _puppetRotator);
    fields.Required("standingSystem", _standingSystem);
    fields.Required("limbRetainer", _limbRetainer);
    fields.Optional("maxDownOffset", _maxDownOffset);
    fields.Optional("groundOffset", _groundOffset);
    fields.Required("distanceFromGround", _distanceFromGround);
    fields.Required("distanceToUp", _distanceToUp);
    fields.Optional("fallenPinWeight", _fallenPinWeight);
    fields.Optional("normalPinWeight", _normalPinWeight);
    fields.Optional("pinWeight", _pinWeight);
    fields.Optional("rotationPinWeight", _rotationPinWeight);
    fields.Optional("maxPin", _maxPin);
    fields.Optional("muscles", _muscles);
}

void PuppetMaster2D::Init() {
    // The state is given this puppet and the standing system by reference, so it can only be built
    // once the fields are filled.
    _activeState.emplace(*this, *_standingSystem);
    _activeState->OnLanding.Add(this, [this] {
        _inJump = false;
        OnLanding.Raise();
    });
    // A slow-motion effect may have made the step shorter than a hundredth, which must not round to nothing.
    const float step = std::max(std::nearbyint(Time().FixedDelta() * 100), 1.f) / 100;
    // A step of 0.02 against a reference of 0.02 gives the muscles a factor of 1. A step of 0.004
    // is raised to 0.01 and gives 0.5.
    for (Muscle2D& muscle : _muscles) muscle.Init(step / _referenceTimestep);
    _stateMachine.ChangeState(&*_activeState);
}

void PuppetMaster2D::SetBehaviourState(State& state) {
    _stateMachine.ChangeState(&state);
    // Raised by each call that ends in the active state, even if the puppet was active before it.
    if (IsActive()) OnActiveState.Raise();
}

void PuppetMaster2D::SetPinWeight(float value, float time) {
    // An earlier tween would otherwise go on writing over the new weight.
    _pinTween.Kill();
    if (time > 0) {
        _pinTween = TweenValue(this, _pinWeight, value, time, [this](float weight) { _pinWeight = weight; });
    } else {
        _pinWeight = value;
    }
}

void PuppetMaster2D::Fall() {
    if (GetGravityState() == GravityState::ZeroGravity || _stateMachine.CurrentState() == &_fallState) return;
    SetBehaviourState(_fallState);
    SetPinWeight(_fallenPinWeight, 0);
    _puppetRotator->SetLimits();
}

void PuppetMaster2D::GetUp() {
    if (_stateMachine.CurrentState() == &_getUpState) return;
    SetBehaviourState(_getUpState);
    _puppetRotator->RemoveLimits();
    SetPinWeight(_normalPinWeight, 0);
    // The rising state lasts only for this call: the limits and the pin weight are set while it is
    // current, and then the muscles take over.
    SetBehaviourState(*_activeState);
}

void PuppetMaster2D::Dead() {
    // Fall refuses a puppet in zero gravity, so gravity has to return first.
    NormalGravity();
    Fall();
    // Fall returns early for a puppet that is already down, and a tween begun since then would
    // still raise the weight.
    _pinTween.Kill();
}

void PuppetMaster2D::ZeroGravity() {
    if (GetGravityState() == GravityState::ZeroGravity || !IsActive() || _inJump) return;
    _activeState->ZeroGravity();
    OffGravity();
}

void PuppetMaster2D::NormalGravity() {
    if (GetGravityState() == GravityState::NormalGravity) return;
    _activeState->NormalGravity();
    OnGravity();
}

void PuppetMaster2D::OnGravity() const {
    for (const Muscle2D& muscle : _muscles) muscle.OnGravityScale();
}

void PuppetMaster2D::OffGravity() const {
    for (const Muscle2D& muscle : _muscles) muscle.OffGravityScale();
}

void PuppetMaster2D::SetDownOffset(float percent) {
    if (GetGravityState() == GravityState::ZeroGravity) return;
    // At -0.5 the bones get 0.825 of the full offset, while the band has its full shift already.
    // The bones reach theirs at about -0.61. The shift is negative and is subtracted from the
    // edges, which raises them.
    _offset.y = Clamp(percent * 1.65f, -1, 0) * _maxDownOffset;
    _bandShift = Clamp(percent * 2, -1, 0) * _groundOffset;
}

void PuppetMaster2D::Jump(Vec2 force, float duration, float delay) {
    if (!IsActive()) return;
    // The zero gravity update ignores the jump vector, so a jump from there would have no effect
    // without this.
    NormalGravity();
    _activeState->Jump(force, duration, delay);
    // Cleared by the landing handler set up in Init; until then ZeroGravity is refused.
    _inJump = true;
}

void PuppetMaster2D::SwitchToAlternativePin() {
    for (Muscle2D& muscle : _muscles) muscle.SetAlternativePin();
}

void PuppetMaster2D::SwitchToNoramlPin() {
    for (Muscle2D& muscle : _muscles) muscle.SetNormalPin();
}

void PuppetMaster2D::SetAnchorToPoint(Object& point, float delay) {
    _activeState->DisableOverrideGravity();
    // Two routines at once would pull the rig towards two seats.
    _moveToAnchor.Stop();
    _moveToAnchor = StartRoutine(MoveToAnchor(point, delay));
    _activeState->AnchorAnimationComponent(point, *_animationComponent);
    _anchorTween.Kill();
    // With a delay of 1 second the legs are retained after 1.5, half a second after the move has
    // run out, so they stay simulated while the body travels.
    _anchorTween = DelayedCall(this, delay * 1.5f, [this] { _limbRetainer->Execute(); });
}

void PuppetMaster2D::RemoveAnchor(float delay) {
    _moveToAnchor.Stop();
    _limbRetainer->Cancel();
    GetUp();
    _activeState->RemoveAnchorFromAnimation();
    // Also drops a seating call that is still waiting, which would retain the legs of a puppet
    // that has already left its seat.
    _anchorTween.Kill();
    _anchorTween = DelayedCall(this, delay, [this] {
        // One that has died, fallen or been picked up meanwhile stays limp.
        if (_standingSystem->GetState() == StandingState::Active) SetBehaviourState(*_activeState);
    });
}

Routine PuppetMaster2D::MoveToAnchor(Ref<Object> point, float delay) {
    const double start = Time().Now();
    for (float progress = 0; point && Time().Now() - start < delay;) {
        progress += Time().Delta();
        const Vec2 gap = point->Position() - _anchor->Position();
        // The gap is measured at the anchor but closed by moving the whole physics rig. The share
        // grows with the time spent: after 0.2 seconds a frame closes a fifth of what is left, and
        // from 1 second on all of it. The point is read anew each frame, so a moving seat is
        // followed.
        _physicsComponent->SetPosition(_physicsComponent->Position() + gap * std::min(progress, 1.f));
        co_await NextFrame();
    }
}

}  // namespace tumbleyard::Sandbox
