#pragma once

#include <vector>

#include "platform/physics/contact.h"

namespace tumbleyard::Sandbox {

class Blade;
class DestructableData;
class IDamagable;
class PickableWeaponData;
class Stamp;

// Hurts and wounds what its colliders strike fast enough.
//
// Fields: pickableWeaponData (for the damage), destructableData, stamp, minHitVelocity (a squared speed).
class MeleeDamager : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Init(); }
    void OnContactEnter(const Contact& contact) override;

    // Objects that its wounds leave alone.
    std::vector<Ref<Object>> ExclusionStamp;

protected:
    virtual void Init() {}
    virtual void TryTakeDamage(IDamagable& damagable, const Contact& contact, float squaredSpeed);
    void Wound(const DestructableData* targetData, Vec2 position) const;

private:
    Ref<const PickableWeaponData> _pickableWeaponData;
    Ref<const DestructableData> _destructableData;
    Ref<Stamp> _stamp;
    float _minHitVelocity = 0;
};

// A damager whose hardest blows tear a limb off. Fields: velocityToCriticalDamage (a squared speed), and its base's.
class BluntDamager : public MeleeDamager {
public:
    void Describe(Fields& fields) override;

private:
    void TryTakeDamage(IDamagable& damagable, const Contact& contact, float squaredSpeed) override;

    float _velocityToCriticalDamage = 0;
};

// A damager that wounds where its blade goes in, and tears that limb off a little later.
//
// Fields: blade, piercePoint, criticalDamageDelay (real seconds), and its base's.
class BladeDamager : public MeleeDamager {
public:
    void Describe(Fields& fields) override;

private:
    void Init() override;
    void OnPierce(Collider& pierced);

    Ref<Blade> _blade;
    Ref<Object> _piercePoint;
    float _criticalDamageDelay = 0;
};

// A splinter of a blast. It strikes the first thing it meets, as any damager would, and is spent: one splinter cannot
// cut through a crowd, wounding every bone on its way.
class SplinterDamager : public MeleeDamager {
public:
    void OnContactEnter(const Contact& contact) override;
};

}  // namespace tumbleyard::Sandbox
