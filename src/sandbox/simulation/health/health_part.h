#pragma once

#include "platform/physics/joint.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/health/health_component.h"

namespace tumbleyard {
class DestructibleSprite;
}  // namespace tumbleyard

namespace tumbleyard::Core {
class SessionProgressService;
}

namespace tumbleyard::Sandbox {

class BloodEmitter;

// A body part that turns hits into lost health and blood, and tears off when it has taken enough.
//
// Fields: the private members down to spawnFountain, with `joint` for _joint2D. The BloodEmitter is the one beside it.
class HealthPart : public DamageListener, public IDamagable, public JointBreakListener {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::SessionProgressService& sessionProgressService);
    void Init(HealthComponent& healthComponent) override;

    const DestructableData* GetDestructableData() const override { return _destructableData; }
    void ApplyDamage(int value, const Object& from, bool force) override;
    void CriticalDamage() override;
    void OnJointBreak(Joint&) override { OnTornOff(); }

private:
    void OnSpriteModified();
    void ConfirmDamage(int value, Vec2 position);
    void ApplyDamageToHealth(int value);
    void ApplyDamageToJoint(int value);
    void BreakJoint();
    void OnTornOff();

    // Damage goes to health unscaled and uncapped.
    bool _directDamage = false;
    bool _spawnBlood = true;
    Ref<DestructableData> _destructableData;
    // The share of the owner's health that this part can take away in all.
    float _maxPercentDamage = 1;
    float _damageK = 1;
    // Damage waits until the sprite has been cut.
    bool _awaitSpriteModify = false;
    Ref<DestructibleSprite> _destructible;
    bool _destroyJoint = false;
    // The share of the part's cap that tears its joint, counted in unscaled hits.
    float _originalDamagePercentToBreak = 1;
    Ref<Joint> _joint2D;
    bool _spawnFountain = false;

    Ref<BloodEmitter> _bloodEmitter;
    int _maxDamage = 0;
    int _appliedDamage = 0;
    int _maxBreakDamage = 0;
    int _appliedJointDamage = 0;
    int _damageValue = 0;
    Vec2 _damageSource;
    Core::SessionProgressService* _sessionProgressService = nullptr;
};

// A part of a vehicle, which takes its damage at once and in full. Fields: particle (the hit effect), destructableData.
class VehicleHealthPart : public DamageListener, public IDamagable {
public:
    void Describe(Fields& fields) override;

    const DestructableData* GetDestructableData() const override { return _destructableData; }
    void ApplyDamage(int value, const Object& from, bool force) override;

private:
    Template<> _particle;
    Ref<DestructableData> _destructableData;
};

}  // namespace tumbleyard::Sandbox
