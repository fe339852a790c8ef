/*
 * Turns input, jumps, seats and the standing band into a velocity for the muscles. On a physics
 * step the active state takes the normal or the zero gravity path, and both end in Drive, which
 * adds the puppet's weights and offset. A jump runs beside this on tweens and delayed calls, which
 * write _jumpVector and _isForced for the normal path to pick up. The anchor state only copies a
 * target's rotation.
 */
#include "sandbox/simulation/puppet/puppet_states.h"

#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/puppet/puppet_master_2d.h"
#include "sandbox/simulation/puppet/standing_system.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr CharacterBoneType UP_COMPONENT = CharacterBoneType::BodyUp;
// The pushes of the standing band, as speeds.
constexpr float GRAVITY = -10;
constexpr float UP_GRAVITY = 10;
// The depth below the band's lower edge over which downward input fades to nothing.
constexpr float SMOOTH_VERTICAL_OFFSET = 0.3f;

}  // namespace

ActivePuppetState::ActivePuppetState(PuppetMaster2D& puppetMaster2D, StandingSystem& standingSystem)
    : _puppetMaster2D(puppetMaster2D), _standingSystem(standingSystem) {}

void ActivePuppetState::PhysicsUpdate() {
    // Repeated each step, because the seat may turn along with its vehicle.
    if (_anchorPoint) _animationComponent->SetRotation(_anchorPoint->Rotation());
    if (_gravityState == GravityState::NormalGravity) {
        NormalGravityUpdate();
    } else {
        ZeroGravityUpdate();
    }
}

void ActivePuppetState::NormalGravityUpdate() const {
    Vec2 move{_puppetMaster2D.HorizontalInput, 0};
    if (_isForced) move += _jumpVector;
    // Muscles that tried to stay put in the world would hold a moving vehicle back like a parachute.
    if (_anchorBody && _anchorPoint) move += _anchorBody->VelocityAt(_anchorPoint->Position());
    // Without the override the band is left out, and only the input, the jump and the vehicle's
    // speed count.
    if (!_overrideGravity) {
        Drive(move);
        return;
    }
    const float height = _standingSystem.Height();
    // With a band from 1.8 to 2, a height of 1.5 lifts the upper body at 10, and 1.9 pushes
    // nothing. At 2.3 with a gravity factor of 0.5, the other bones are pulled down at 15. The two
    // pushes go to different bones, as Drive sorts them by type.
    Drive(move, height < _puppetMaster2D.DistanceToUp() ? UP_GRAVITY : 0,
          height > _puppetMaster2D.DistanceFromGround() ? GRAVITY * (1 + _standingSystem.GravityFactor()) : 0);
}

void ActivePuppetState::ZeroGravityUpdate() const {
    // With the lower edge at 1.8, a height of 1.65 gives 0.5, so an input of -2 becomes -1. At 1.5
    // or less, downward input is gone.
    const float sunk = Clamp01((_puppetMaster2D.DistanceToUp() - _standingSystem.Height()) / SMOOTH_VERTICAL_OFFSET);
    const float vertical = _puppetMaster2D.VerticalInput;
    // The input fades only on the way down, or a puppet that has sunk to the ground could never climb again.
    Drive({_puppetMaster2D.HorizontalInput, vertical < 0 ? vertical * (1 - sunk) : vertical});
}

void ActivePuppetState::Drive(Vec2 move, float upperBodyPush, float otherPush) const {
    const PuppetMaster2D& puppet = _puppetMaster2D;
    const Vec2 offset = puppet.Offset();
    for (const Muscle2D& muscle : puppet.Muscles()) {
        const Vec2 push{0, muscle.CharacterBoneType == UP_COMPONENT ? upperBodyPush : otherPush};
        muscle.Update(puppet.PinWeight() * puppet.MaxPin(), puppet.RotationPinWeight(), move + push, offset);
    }
}

void ActivePuppetState::Jump(Vec2 force, float duration, float delay) {
    if (delay > 0) {
        DelayedCall(&_puppetMaster2D, delay, [this, force, duration] { StartJump(force, duration); });
    } else {
        StartJump(force, duration);
    }
}

void ActivePuppetState::StartJump(Vec2 force, float duration) {
    const Vec2 forceUp = force * UP_GRAVITY;
    const Vec2 forceDown{forceUp.x, 0};
    _isForced = true;
    // The jump starts at 65 percent of its speed and has all of it at half time. The second tween
    // then takes away the vertical part and keeps the horizontal one: a force of (1, 2) peaks at
    // (10, 20) and ends at (10, 0).
    TweenValue(&_puppetMaster2D, 0.65f, 1, duration / 2, [this, forceUp](float share) {
        _jumpVector = forceUp * share;
    }).OnComplete(this, [this, forceUp, forceDown, duration] {
        TweenValue(&_puppetMaster2D, 0, 1, duration / 2,
                   [this, forceUp, forceDown](float share) { _jumpVector = Lerp(forceUp, forceDown, share); });
    });
    // The jump ends by the clock and not by touching ground, so OnLanding is raised after the
    // duration wherever the puppet is.
    DelayedCall(&_puppetMaster2D, duration, [this] {
        _isForced = false;
        OnLanding.Raise();
    });
}

void ActivePuppetState::NormalGravity() {
    // This only selects the update path; the gravity scales of the bodies are restored separately
    // by the puppet master.
    _gravityState = GravityState::NormalGravity;
    for (const Muscle2D& muscle : _puppetMaster2D.Muscles()) muscle.ResetVelocity();
}

void ActivePuppetState::AnchorAnimationComponent(Object& point, Object& animationComponent) {
    _anchorPoint = point;
    // A point with no body above it leaves this null, and the normal path then adds no vehicle
    // speed.
    _anchorBody = point.FindInParents<Rigidbody>();
    _animationComponent = animationComponent;
    animationComponent.SetRotation(point.Rotation());
}

void ActivePuppetState::RemoveAnchorFromAnimation() {
    _anchorPoint = nullptr;
    _anchorBody = nullptr;
    // Unset until the first seating, so a puppet that never sat down skips this.
    if (_animationComponent) _animationComponent->SetRotation(0);
}

AnchorPuppetState::AnchorPuppetState(Object& target, Object& animationComponent)
    : _target(target), _animationComponent(animationComponent) {}

void AnchorPuppetState::PhysicsUpdate() {
    // Once the target is gone the last rotation stays, until Exit sets it back to 0.
    if (_target) _animationComponent->SetRotation(_target->Rotation());
}

void AnchorPuppetState::Exit() {
    _animationComponent->SetRotation(0);
}

}  // namespace tumbleyard::Sandbox
