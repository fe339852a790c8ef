#pragma once

#include "platform/content/content_event.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Hailburst {

class HeroAnimator;
class Platform;

// Runs, jumps, flies the jetpack and drops through platforms.
//
// A jump starts with `startJumpForce` and rises without gravity while the button is held, for `maxTimeJump` at most,
// gaining a little more by `jumpSpeed`. After `timeHangingAir` gravity comes back. `timeBetweenJump` is the pause on
// the ground after the last of `maxCountJump` jumps. `speed` is the way of one physics step. `onJump` and `onLanding`
// are for effects.
class HeroMovement : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { RestoreGravity(); }

    void SetHorizontalDirection(float direction) { _horizontalDirection = direction; }
    void TryStartJump();
    // In every frame in which the button is held.
    void TryJump();
    void TryEndJump();
    void TryDescentOffPlatform();
    void StartJumpCooldown() { StartRoutine(CoolDown()); }
    void ResetAllStates();
    // Whether a jump or the jetpack is holding the hero up.
    bool IsLifted() const { return _isJump || _currentJetpackFlyDelay > 0; }

    // For the sensors.
    void Landing();
    void StandOn(Platform& platform);
    void LeavePlatform() { _isOnPlatform = false; }

    void BalloonOn(float percent);
    void BalloonOff(float percent) { BalloonOn(-percent); }
    void JetpackOn(float speed, float delay);
    void JetpackOff() { _isJetpack = false; }
    void FasterMoveSpeed(int percent);
    void SlowerMoveSpeed(int percent) { FasterMoveSpeed(-percent); }

private:
    static constexpr float _minHorizontalDirection = 0.5f;

    void FixedUpdate() override;
    void MoveBy(Vec2 way);
    void TryFlyJetpack();
    void EndJump();
    void RestoreGravity();
    Routine Hang();
    Routine CoolDown();
    Routine Descend();

    Ref<Rigidbody> _rigidbody2D;
    Ref<HeroAnimator> _heroAnimator;
    Ref<Collider> _collider2D;
    float _speed = 0;
    float _startJumpForce = 0;
    float _jumpSpeed = 0;
    float _descentOffPlatformForce_ = 0;
    float _timeDescentOffPlatform = 0;
    float _normalGravity = 1;
    float _maxTimeJump = 0;
    float _timeHangingAir = 0;
    float _timeBetweenJump = 0;
    int _maxCountJump = 0;
    LayerMask _platformLayerMask;
    BoundCalls _onJump;
    BoundCalls _onLanding;

    bool _isJump = false;
    bool _isJetpack = false;
    bool _isOnPlatform = false;
    bool _isOnPlatformRecharge = false;
    bool _isBetweenJump = false;
    bool _isHangingAir = false;
    float _currentTimeJump = 0;
    float _timeJump = 0;
    float _jetpackSpeed = 0;
    float _jetpackFlyDelay = 0;
    float _currentJetpackFlyDelay = 0;
    int _currentCountJump = 0;
    Ref<Platform> _currentPlatform;
    float _horizontalDirection = 0;
};

}  // namespace tumbleyard::Hailburst
