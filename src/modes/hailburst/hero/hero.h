#pragma once

#include "modes/hailburst/hero/health.h"
#include "modes/hailburst/hero/side.h"
#include "modes/hailburst/weapons/shot.h"
#include "platform/content/content_event.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Rigidbody;
}

namespace tumbleyard::Hailburst {

class AllServices;
class ArmoredBubble;
class EnemySpawner;
class Gun;
class HealthBar;
class HeroAnimator;
class HeroMovement;
class HeroPerksView;
class IInputService;

// The player's character: follows the input, picks the nearest enemy in view, fires at it and takes damage.
//
// Delays are in seconds. `forceDamage` scales the knock-back, `dartboard` is where enemies aim, and `onHurt` is for
// effects.
class Hero : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(AllServices& allServices);
    void Awake() override;
    void Start() override;

    // A hit that knocks back, stuns, and then protects for a while.
    void TryDamage(float damage, Vec2 direction);
    void TryDamage(float damage);
    void ReloadHealth();
    void RestoringHealth(int amount);
    void Revival();
    void UpdateHealthBar();

    void IncreaseDamagePercentage(int percent);
    void ReduceDamagePercentage(int percent) { IncreaseDamagePercentage(-percent); }
    // The percentage changes the pause between shots, so it is negative for a faster attack.
    void FasterAttackPercentage(int percent);
    void SlowerAttackPercentage(int percent) { FasterAttackPercentage(-percent); }
    void IncreaseHealthPercentage(int percent);
    void ReduceHealthPercentage(int percent) { IncreaseHealthPercentage(-percent); }
    void ThiefLivesOn(int amount);
    void ThiefLivesOff() { _isThiefLives = false; }
    void HomingShotsOn() { _bulletType = BulletType::Homing; }
    void HomingShotsOff() { _bulletType = BulletType::Normal; }
    void DecreaseOn(float scale) { GetObject().SetLocalScale(GetObject().LocalScale() * scale); }
    void DecreaseOff(float scale) { DecreaseOn(1 / scale); }

    Object& Dartboard() const { return *_dartboard; }
    Gun& GetGun() const { return *_gun; }
    HeroMovement& GetHeroMovement() const { return *_heroMovement; }
    ArmoredBubble& GetArmoredBubble() const { return *_armoredBubble; }
    HeroPerksView& GetHeroPerksView() const { return *_heroPerksView; }
    float CurrentHealth() const { return _health.Value(); }
    bool IsDead() const { return _isDead; }
    bool IsThiefLives() const { return _isThiefLives; }
    int RestoredHealth() const { return _restoredHealth; }

    // Raised at the killing hit.
    Event<> OnFell;
    // Raised `waitDead` seconds after the killing hit.
    Event<> OnDead;
    Event<> OnRevived;

private:
    static constexpr float _minVerticalDirection = -0.5f;

    void Update() override;
    void FollowInput();
    void SearchTarget();
    Side GetSide() const;
    Routine FireLoop();
    // Spends the bubble when it is up.
    bool IsShielded();
    void LoseHealth(float damage);
    Routine Recover();
    void Dead();

    bool _isImmortal = false;
    BulletType _bulletType = BulletType::Normal;
    int _maxHealth = 0;
    float _forceDamage = 0;
    float _invulnerabilityDelay = 0;
    float _stuporAfterTakingDamageDelay = 0;
    float _attackIntervalDelay = 0;
    int _damage = 0;
    float _waitDead = 0;
    Ref<HeroMovement> _heroMovement;
    Ref<HeroAnimator> _heroAnimator;
    Ref<HeroPerksView> _heroPerksView;
    Ref<Gun> _gun;
    Ref<Rigidbody> _rigidbody2D;
    Ref<HealthBar> _healthBar;
    Ref<Object> _dartboard;
    Ref<ArmoredBubble> _armoredBubble;
    BoundCalls _onHurt;

    IInputService* _inputService = nullptr;
    EnemySpawner* _enemySpawner = nullptr;
    Ref<Object> _target;
    Health _health;
    Side _side = Side::Right;
    int _restoredHealth = 0;
    bool _isInvulnerability = false;
    bool _isStupor = false;
    bool _isDead = false;
    bool _isThiefLives = false;
};

}  // namespace tumbleyard::Hailburst
