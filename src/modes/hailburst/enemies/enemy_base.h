#pragma once

#include <vector>

#include "modes/hailburst/composition/activable_component.h"
#include "modes/hailburst/enemies/enemy_type.h"
#include "modes/hailburst/weapons/shot.h"
#include "platform/content/content_event.h"

namespace tumbleyard::Hailburst {

class AllServices;
class EnemyHealthBar;
class EnemySpawner;
class EnemyStateBase;
class EnemyStateMachine;
class ExplosionPool;
class IceExplosionPool;
class LightningStrikePool;
class VisibilityCheck;

// The root of an enemy: its health, its freeze, its death with the effects that perks add, and its state machine.
//
// `dartboard` is where the hero aims. `onDamage` and `onDeath` are for effects.
class EnemyBase : public ActivableComponent {
public:
    void Describe(Fields& fields) override;
    void Construct(ExplosionPool& explosionPool, IceExplosionPool& iceExplosionPool,
                   LightningStrikePool& lightningStrikePool, AllServices& allServices);

    void Init();
    virtual void Execute();
    virtual void Dead();

    // Only for an enemy that lives.
    void Damage(int damage);
    void TryDamage(int damage);
    // A hit by lightning, which is passed on before it hurts.
    void TryDamage(int damage, std::vector<EnemyBase*>& previousTargets);

    void DeadlyExplosionOn(const ExplosiveShotData& data);
    void DeadlyExplosionOff() { _isDeadlyExplosion = false; }
    void DeadlyIceExplosionOn() { _isDeadlyIceExplosion = true; }
    void DeadlyIceExplosionOff() { _isDeadlyIceExplosion = false; }
    void FreezingShotOn(float delayFreezingShot);
    void FreezingShotOff() { _isFreezingShot = false; }
    void DeadlyLightningStrikeOn(float maxDistance, int lightningStrikeIterations);
    void DeadlyLightningStrikeOff() { _isDeadlyLightningStrike = false; }
    void SlowingDownOn(float slowingDownMultiplier);
    void SlowingDownOff() { _isSlowingDown = false; }

    EnemyType GetEnemyType() const { return _enemyType; }
    Object& Dartboard() const { return *_dartboard; }
    VisibilityCheck& GetVisibilityCheck() const { return *_visibilityCheck; }
    int CurrentHealth() const { return _health; }
    bool IsFirstHit() const { return _isFirstHit; }
    bool IsSlowingDown() const { return _isSlowingDown; }
    // The percentage of its speed that a slowed walker keeps.
    float SlowingDownMultiplier() const { return _slowingDownMultiplier; }

    Event<EnemyBase&> OnDead;

private:
    void Update() override;
    void PassLightningOn(std::vector<EnemyBase*>& previousTargets);

    EnemyType _enemyType{};
    int _maxHealth = 0;
    Ref<EnemyHealthBar> _enemyHealthBar;
    Ref<Object> _dartboard;
    Ref<EnemyStateBase> _deadState;
    Ref<EnemyStateMachine> _stateMachine;
    Ref<Object> _freezingView;
    Ref<VisibilityCheck> _visibilityCheck;
    BoundCalls _onDamage;
    BoundCalls _onDeath;

    EnemySpawner* _enemySpawner = nullptr;
    ExplosionPool* _explosionPool = nullptr;
    IceExplosionPool* _iceExplosionPool = nullptr;
    LightningStrikePool* _lightningStrikePool = nullptr;

    int _health = 0;
    bool _isFirstHit = true;
    bool _isDeadlyExplosion = false;
    ExplosiveShotData _explosiveShotData;
    bool _isDeadlyIceExplosion = false;
    bool _isSlowingDown = false;
    float _slowingDownMultiplier = 0;
    bool _isFreezingShot = false;
    float _delayFreezingShot = 0;
    float _currentDelayFreezingShot = 0;
    bool _isDeadlyLightningStrike = false;
    float _maxDistanceDeadlyLightningStrike = 0;
    int _lightningStrikeIterations = 0;
};

// The kinds only tell templates apart: what an enemy does comes from its parts and its states.
class BossOneEyed : public EnemyBase {};
class Sabretooth : public EnemyBase {};
class Shooter : public EnemyBase {};
class Sniper : public EnemyBase {};

}  // namespace tumbleyard::Hailburst
