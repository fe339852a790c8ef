#pragma once

#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard {
class HingeJoint;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class MeleeDamager;
class SaberDamager;

// The base of clubs, blades and sabers, whose damagers do the hurting.
//
// Fields: rigidbodies (weightless while it is held), meleeDamager, and its base's.
class MeleePickableWeapon : public PickableWeapon {
public:
    void Describe(Fields& fields) override;

    void OnPickUp(WeaponHandler& weaponHandler) override;
    void OnThrowOut() override;
    using PickableWeapon::TryBeginDrag;
    void Drop() override;
    void SetStampExclusion(std::span<const Ref<SpriteRenderer>> spriteRenderers) override;
    void EnableCollisionWithOwner(std::span<const Ref<Collider>> colliders) override;
    virtual void LeverTouch(const Contact& contact);

    Event<> OnDragEvent;
    Event<> OnDropEvent;

protected:
    void SetUp() override;
    bool TryBeginDrag() override;

private:
    void SetGravityScale(float scale) const;

    std::vector<Ref<Rigidbody>> _rigidbodies;
    Ref<MeleeDamager> _meleeDamager;
    Ref<HingeJoint> _hingeJoint;
};

// A club.
class Blunt : public MeleePickableWeapon {};

// A weapon with a Blade. Fields: bladeEnter and bladeExit (sounds), and its base's.
class Sharp : public MeleePickableWeapon {
public:
    void Describe(Fields& fields) override;
    void OnPickUp(WeaponHandler& weaponHandler) override;

    virtual void BladeOnStuck(Collider&) { PlayAudioOneShot(_bladeEnter); }
    virtual void BladeOnPokeOut(Collider&) { PlayAudioOneShot(_bladeExit); }

private:
    const AudioClip* _bladeEnter = nullptr;
    const AudioClip* _bladeExit = nullptr;
};

// A weapon that is switched on while it is held or dragged. Fields: saberDamager, and its base's.
class LaserSword : public MeleePickableWeapon {
public:
    void Describe(Fields& fields) override;
    void OnPickUp(WeaponHandler& weaponHandler) override;
    void OnThrowOut() override;

private:
    Ref<SaberDamager> _saberDamager;
};

// A blunt thing that can only be held and dragged.
class Blunt1 : public PickableWeapon {};

// A sharp thing that can only be held and dragged.
class Sharp2 : public PickableWeapon {};

// A part of a melee weapon whose knocks are heard.
class Lever : public Component, public ContactListener {
public:
    void Start() override { _meleePickableWeapon = GetObject().FindInParents<MeleePickableWeapon>(); }
    void OnContactEnter(const Contact& contact) override;

private:
    Ref<MeleePickableWeapon> _meleePickableWeapon;
};

// Marks the striking side of a club.
class MainSide : public Component {};

}  // namespace tumbleyard::Sandbox
