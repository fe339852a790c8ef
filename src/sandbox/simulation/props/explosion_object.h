#pragma once

#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

// A thing that can be held and dragged like a weapon, and blows up at a hard touch.
//
// Fields: collisionTriggerForce (a squared speed), force (the impulse, the same at any distance), radious,
// explosionEffectPrefab, and its base's.
class ExplosionObject : public PickableWeapon {
public:
    void Describe(Fields& fields) override;

private:
    void OnTouch(const Contact& contact) override;
    void Explode();

    float _collisionTriggerForce = 0;
    float _force = 0;
    float _radious = 0;
    Template<> _explosionEffectPrefab;
};

}  // namespace tumbleyard::Sandbox
