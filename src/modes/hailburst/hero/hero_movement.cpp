/*
 * Moves the hero by shifting its position and switching its gravity scale. TryStartJump counts the
 * jump and takes gravity away, TryJump lifts in each held frame, and EndJump hands over to Hang,
 * which brings gravity back after a wait. Landing then clears the count, at once or through
 * CoolDown. These steps share `_isJump`, `_isHangingAir` and `_isBetweenJump`, which decide when a
 * call does nothing.
 */
#include "modes/hailburst/hero/hero_movement.h"

#include <cmath>
#include <vector>

#include "modes/hailburst/hero/constants.h"
#include "modes/hailburst/hero/hero_views.h"
#include "modes/hailburst/hero/percentage.h"
#include "modes/hailburst/levels/level_markers.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Hailburst {

void HeroMovement::Describe(Fields& fields) {
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("heroAnimator", _heroAnimator);
    fields.Required("collider2D", _collider2D);
    fields.Required("speed", _speed);
    fields.Required("startJumpForce", _startJumpForce);
    fields.Required("jumpSpeed", _jumpSpeed);
    fields.Required("descentOffPlatformForce", _descentOffPlatformForce_);
    fields.Required("timeDescentOffPlatform", _timeDescentOffPlatform);
    fields.Required("normalGravity", _normalGravity);
    fields.Required("maxTimeJump", _maxTimeJump);
    fields.Required("timeHangingAir", _timeHangingAir);
    fields.Required("timeBetweenJump", _timeBetweenJump);
    fields.Required("maxCountJump", _maxCountJump);
    fields.Required("platformLayerMask", _platformLayerMask);
    fields.Optional("onJump", _onJump);
    fields.Optional("onLanding", _onLanding);
}

void HeroMovement::FixedUpdate() {
    if (std::abs(_horizontalDirection) <= _minHorizontalDirection) return _heroAnimator->Idle();
    MoveBy({_speed * _horizontalDirection, 0});
    _heroAnimator->Run();
}

void HeroMovement::MoveBy(Vec2 way) {
    Object& body = _rigidbody2D->GetObject();
    body.SetPosition(body.Position() + way);
}

void HeroMovement::TryStartJump() {
    if (_isJump || _currentCountJump >= _maxCountJump || _isBetweenJump || _isHangingAir) return;
    ++_currentCountJump;
    // Clears the vertical speed first, so a second jump in the air gets the whole impulse however
    // fast the hero was falling.
    _rigidbody2D->SetVelocity({_rigidbody2D->Velocity().x, 0});
    _rigidbody2D->AddImpulse({0, _startJumpForce});
    _rigidbody2D->SetGravityScale(0);
    _isJump = true;
    _timeJump = 0;
    _onJump.Invoke();
}

void HeroMovement::TryJump() {
    if (!_isJump) return TryFlyJetpack();
    if (_isBetweenJump || _isHangingAir) return;
    const float seconds = Time().Delta();
    if (_currentTimeJump < _maxTimeJump && _currentCountJump <= _maxCountJump) {
        // The sine of the seconds since the start makes the extra lift grow from nothing: 0 in the
        // first frame, about 0.48 of `_jumpSpeed` after half a second.
        MoveBy({0, _jumpSpeed * seconds * std::sin(_timeJump)});
        _timeJump += seconds;
    } else {
        EndJump();
    }
    _currentTimeJump += seconds;
}

void HeroMovement::TryFlyJetpack() {
    // The time flown adds up until EndJump clears it. With a limit of 1 and frames of 0.5, the
    // first call flies without gravity, the second reaches 1 and gives gravity back, and the third
    // does nothing.
    if (!_isJetpack || _currentJetpackFlyDelay >= _jetpackFlyDelay || _isHangingAir) return;
    MoveBy({0, _jetpackSpeed * Time().Delta()});
    _currentJetpackFlyDelay += Time().Delta();
    _rigidbody2D->SetGravityScale(_currentJetpackFlyDelay < _jetpackFlyDelay ? 0 : _normalGravity);
}

void HeroMovement::TryEndJump() {
    if (IsLifted() || _isJetpack) EndJump();
}

void HeroMovement::EndJump() {
    _isJump = false;
    _currentJetpackFlyDelay = 0;
    StartRoutine(Hang());
}

Routine HeroMovement::Hang() {
    _isHangingAir = true;
    co_await Seconds(_timeHangingAir);
    RestoreGravity();
    // Cleared after the wait, since TryJump still adds a frame to it right after calling EndJump.
    _currentTimeJump = 0;
    _isHangingAir = false;
}

void HeroMovement::RestoreGravity() {
    _rigidbody2D->SetGravityScale(_normalGravity);
}

void HeroMovement::Landing() {
    // Called for as long as something is underfoot, so a zero count marks a landing already
    // handled. The speed test leaves out contacts made while rising or falling.
    if (_isJump || _currentCountJump == 0 || std::abs(_rigidbody2D->Velocity().y) >= Constants::Epsilon) return;
    if (!_isBetweenJump) _onLanding.Invoke();
    // Only the last jump earns the pause, but every landing gives the double jump back.
    if (_currentCountJump >= _maxCountJump) {
        StartJumpCooldown();
    } else {
        _currentCountJump = 0;
    }
}

Routine HeroMovement::CoolDown() {
    _isBetweenJump = true;
    co_await Seconds(_timeBetweenJump);
    _currentCountJump = 0;
    _isBetweenJump = false;
}

void HeroMovement::StandOn(Platform& platform) {
    _currentPlatform = platform;
    _isOnPlatform = true;
}

void HeroMovement::TryDescentOffPlatform() {
    if (_isOnPlatform && !_isOnPlatformRecharge && _currentPlatform) StartRoutine(Descend());
}

Routine HeroMovement::Descend() {
    _isOnPlatform = false;
    _isOnPlatformRecharge = true;
    // Using up the jumps blocks TryStartJump during the drop and sends the next landing through
    // the pause.
    _currentCountJump = _maxCountJump;
    std::vector<Collider*> found;
    Use<Physics>().OverlapBox(GetObject().Position(), {1, 1}, 0, found, _platformLayerMask);
    // Held as Refs across the wait, because a collider may be gone by then; the last loop tests
    // for that.
    const std::vector<Ref<Collider>> platforms(found.begin(), found.end());
    for (Collider* platform : platforms) _collider2D->IgnoreCollision(*platform);

    co_await Seconds(_timeDescentOffPlatform);
    _rigidbody2D->AddImpulse({0, -_descentOffPlatformForce_});
    for (Collider* platform : platforms)
        if (platform) _collider2D->IgnoreCollision(*platform, false);
    _isOnPlatformRecharge = false;
}

void HeroMovement::ResetAllStates() {
    RestoreGravity();
    _currentTimeJump = 0;
    _currentCountJump = 0;
    _isBetweenJump = _isHangingAir = false;
}

void HeroMovement::BalloonOn(float percent) {
    // At 20 percent a gravity of 1 becomes 0.8. While the hero is lifted, the new value waits
    // until the lift ends.
    _normalGravity = ChangedByPercent(_normalGravity, -percent);
    if (!IsLifted()) RestoreGravity();
}

void HeroMovement::JetpackOn(float speed, float delay) {
    _jetpackSpeed = speed;
    _jetpackFlyDelay = delay;
    _isJetpack = true;
}

void HeroMovement::FasterMoveSpeed(int percent) {
    _speed = ChangedByPercent(_speed, percent);
}

}  // namespace tumbleyard::Hailburst
