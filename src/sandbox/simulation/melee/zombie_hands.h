#pragma once

#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

class DestructableData;
class IDamagable;
class Stamp;

// One claw of a zombie, which lands a single hit each time it is armed. Fields: collider (its trigger).
class ZombieHand : public Component, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    void Activate() { SetArmed(true); }
    void Deactivate() { SetArmed(false); }

    Event<IDamagable&, ZombieHand&> OnMakeHit;

private:
    void SetArmed(bool armed);

    Ref<Collider> _collider;
    bool _active = false;
};

// The two claws of a zombie as a weapon. Fields: frontHand, backHand, stamp, destructableData, and its base's.
class ZombiePickableWeapon : public PickableWeapon {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void OnPickUp(WeaponHandler& weaponHandler) override;
    void OnThrowOut() override;
    void StartAttack() override;
    void StopAttack() override;

private:
    void SetUp() override;
    void OnMakeHit(IDamagable& damagable, ZombieHand& hand);

    Ref<ZombieHand> _frontHand;
    Ref<ZombieHand> _backHand;
    Ref<Stamp> _stamp;
    Ref<const DestructableData> _destructableData;
};

}  // namespace tumbleyard::Sandbox
