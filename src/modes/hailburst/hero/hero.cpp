/*
 * Drives the hero frame by frame: input first, then the choice of a target, which the separate
 * fire loop reads when its pause is over. Hits pass the shield check, then reduce Health, whose
 * OnDead leads back into Dead. Stun and death both suspend input and targeting, and the flags for
 * them are shared by Update, the damage methods and the Recover routine.
 */
#include "modes/hailburst/hero/hero.h"

#include <cmath>

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/enemies/enemy_views.h"
#include "modes/hailburst/hero/armored_bubble.h"
#include "modes/hailburst/hero/constants.h"
#include "modes/hailburst/hero/hero_movement.h"
#include "modes/hailburst/hero/hero_views.h"
#include "modes/hailburst/hero/percentage.h"
#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/views/health_bar.h"
#include "modes/hailburst/weapons/gun.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Hailburst {

void Hero::Describe(Fields& fields) {
    fields.Optional("isImmortal", _isImmortal);
    fields.Optional("bulletType", _bulletType);
    fields.Required("maxHealth", _maxHealth);
    fields.Required("forceDamage", _forceDamage);
    fields.Required("invulnerabilityDelay", _invulnerabilityDelay);
    fields.Required("stuporAfterTakingDamageDelay", _stuporAfterTakingDamageDelay);
    fields.Required("attackIntervalDelay", _attackIntervalDelay);
    fields.Required("damage", _damage);
    fields.Required("waitDead", _waitDead);
    fields.Required("heroMovement", _heroMovement);
    fields.Required("heroAnimator", _heroAnimator);
    fields.Required("heroPerksView", _heroPerksView);
    fields.Required("gun", _gun);
    fields.Required("rigidbody2D", _rigidbody2D);
    fields.Required("healthBar", _healthBar);
    fields.Required("dartboard", _dartboard);
    fields.Required("armoredBubble", _armoredBubble);
    fields.Optional("onHurt", _onHurt);
}

void Hero::Construct(AllServices& allServices) {
    _inputService = allServices.GetService<IInputService>();
    _enemySpawner = allServices.GetService<EnemySpawner>();
}

void Hero::Awake() {
    // The member starts with a limit of 0, so it is rebuilt from the described maximum before
    // Start refills it.
    _health = Health(static_cast<float>(_maxHealth));
    _health.OnDead.Add(this, &Hero::Dead);
}

void Hero::Start() {
    ReloadHealth();
    _healthBar->Init();
    _heroMovement->StartJumpCooldown();
    _gun->Init(_damage);
    StartRoutine(FireLoop());
    _heroAnimator->VeerView(Side::Right);
}

void Hero::Update() {
    if (!_isStupor && !_isDead) {
        FollowInput();
        SearchTarget();
    }
    // The release goes unseen during a stun or when the controls are hidden, and gravity would stay off.
    if (_heroMovement->IsLifted() && !_inputService->IsJumpButtonPress() && !_inputService->IsJumpButtonPressDown())
        _heroMovement->TryEndJump();
}

void Hero::FollowInput() {
    const Vec2 stick = _inputService->MoverAxis();
    const bool isSteered = std::abs(stick.x) > Constants::Epsilon;
    // Sent every frame, zero included, so that letting go of the stick clears the last direction.
    _heroMovement->SetHorizontalDirection(isSteered ? stick.x : 0);
    if (isSteered) {
        _side = stick.x > 0 ? Side::Right : Side::Left;
        _heroAnimator->VeerView(GetSide());
    }
    // A stick at -0.6 drops the hero off the platform; one at exactly -0.5 does not.
    if (stick.y < _minVerticalDirection) _heroMovement->TryDescentOffPlatform();
    if (_inputService->IsJumpButtonPressDown()) _heroMovement->TryStartJump();
    if (_inputService->IsJumpButtonPress()) _heroMovement->TryJump();
    if (_inputService->IsJumpButtonPressUp()) _heroMovement->TryEndJump();
}

void Hero::SearchTarget() {
    const EnemyBase* nearest = _enemySpawner->Nearest(GetObject().Position(), [](const EnemyBase& enemy) {
        return enemy.GetObject().IsActiveSelf() && enemy.GetVisibilityCheck().IsVisible();
    });
    _target = nearest ? &nearest->Dartboard() : nullptr;
    // The target is set first because GetSide depends on it. The turn below comes after the one in
    // FollowInput, so the hero faces its target even while walking away from it.
    _gun->UpdateTarget(_target, GetSide());
    if (_target) _heroAnimator->VeerView(GetSide());
}

Side Hero::GetSide() const {
    if (!_target) return _side;
    // The vector runs from the target to the hero: with the hero at x 2 and the target at 5 it
    // points left, so the hero must face right. Equal x gives Left.
    return Normalized(GetObject().Position() - _target->Position()).x < 0 ? Side::Right : Side::Left;
}

Routine Hero::FireLoop() {
    for (;;) {
        // The interval is read on each lap, so a changed one counts from the next pause. A target
        // that appears after the pause is over is fired at without a further wait.
        co_await Seconds(_attackIntervalDelay);
        while (!_target) co_await NextFrame();
        _gun->TryShot(_bulletType);
    }
}

void Hero::TryDamage(float damage, Vec2 direction) {
    if (IsShielded()) return;
    if (!_isDead) {
        LoseHealth(damage);
        // Clearing the velocity first makes the knock-back the same whether the hero was running,
        // falling or standing.
        _rigidbody2D->SetVelocity({0, 0});
        _rigidbody2D->AddImpulse(direction * _forceDamage);
        UpdateHealthBar();
        _heroMovement->ResetAllStates();
    }
    StartRoutine(Recover());
}

// Neither stuns nor starts the protection, so such hits can follow each other without a gap.
void Hero::TryDamage(float damage) {
    if (IsShielded() || _isDead) return;
    LoseHealth(damage);
    UpdateHealthBar();
}

bool Hero::IsShielded() {
    // Asking has a side effect: a raised bubble is spent by the call, so ask once for each hit.
    if (!_armoredBubble->IsUp()) return _isInvulnerability || _isImmortal;
    _armoredBubble->ReloadArmoredProcess();
    return true;
}

void Hero::LoseHealth(float damage) {
    _onHurt.Invoke();
    // A killing hit runs Dead inside this call, before the caller goes on.
    _health.Reduce(damage);
}

// With a stun of 0.3 and a protection of 1, control returns after 0.3 seconds and the hero can be
// hurt again after 1.3.
Routine Hero::Recover() {
    _isInvulnerability = _isStupor = true;
    co_await Seconds(_stuporAfterTakingDamageDelay);
    _isStupor = false;
    co_await Seconds(_invulnerabilityDelay);
    _isInvulnerability = false;
}

void Hero::Dead() {
    // Holds the fire loop back, and Update picks no new target while the hero is dead.
    _target = nullptr;
    _isDead = true;
    _gun->UpdateTarget(nullptr, _side);
    _heroAnimator->Dead();
    OnFell.Raise();
    CallAfter(_waitDead, [this] { OnDead.Raise(); });
}

void Hero::Revival() {
    _isDead = false;
    _heroAnimator->Revival();
    ReloadHealth();
    OnRevived.Raise();
}

void Hero::ReloadHealth() {
    _health.Reload();
    UpdateHealthBar();
    _isDead = false;
}

void Hero::RestoringHealth(int amount) {
    _health.Increase(static_cast<float>(amount));
    UpdateHealthBar();
}

void Hero::UpdateHealthBar() {
    _healthBar->UpdateSlider(_health.Value(), _maxHealth);
}

void Hero::IncreaseDamagePercentage(int percent) {
    _damage = ChangedByPercent(_damage, percent);
    // The gun was given its damage in Start, so it has to be told of the new number.
    _gun->SetDamage(_damage);
}

void Hero::FasterAttackPercentage(int percent) {
    _attackIntervalDelay = ChangedByPercent(_attackIntervalDelay, percent);
}

void Hero::IncreaseHealthPercentage(int percent) {
    _maxHealth = ChangedByPercent(_maxHealth, percent);
    // Health and the bar both need the new maximum; a raised one leaves the current health as it
    // is.
    _health.SetLimit(static_cast<float>(_maxHealth));
    UpdateHealthBar();
}

void Hero::ThiefLivesOn(int amount) {
    _restoredHealth = amount;
    _isThiefLives = true;
}

}  // namespace tumbleyard::Hailburst
