#pragma once

#include "modes/plinkard/contracts.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class HingeJoint;
class ParticleSystem;
}  // namespace tumbleyard

namespace tumbleyard::Core {
class SessionProgressService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

// A limb: its first hit kills its enemy, and it bleeds and breaks off. Fields: rootTransform (the enemy), blood.
class HittableBone : public Component, public IHittable {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::SessionProgressService& progress) { _sessionProgressService = &progress; }
    void Awake() override;

    int DurabilityDecreaseCount() const override { return _root->DurabilityDecreaseCount(); }
    bool IsRicocheting() const override { return _root->IsRicocheting(); }
    void GetHit(Vec2 velocity) override;
    void DelayHit(float delay, Vec2 velocity) override;

private:
    void Bleed(Vec2 direction);

    Ref<Object> _rootTransform;
    Template<ParticleSystem> _blood;
    Ref<HingeJoint> _joint;
    Ref<IHittable> _root;
    bool _isDamaged = false;
    Ref<ParticleSystem> _bloodInstance;
    Core::SessionProgressService* _sessionProgressService = nullptr;
};

// Turns a hard knock into a hit on the HittableBone beside it.
//
// Fields: interactionMask (the layers that count), minVelocityDamage (the least relative speed; 0.05).
class PhysicsDamageListener : public Component, public IEnemyService, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Initialize(RagdollEnemy& enemy) override;
    void OnContactEnter(const Contact& contact) override;

private:
    float _minVelocityDamage = 0.05f;
    LayerMask _interactionMask;
    // Whatever is within this tree is the enemy's own.
    Ref<Object> _ignored;
    Ref<HittableBone> _bone;
};

}  // namespace tumbleyard::Plinkard
