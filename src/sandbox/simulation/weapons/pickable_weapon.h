#pragma once

#include <span>

#include "platform/scene/component.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"

namespace tumbleyard {
class Collider;
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// A weapon that a character can hold.
class PickableWeapon : public Component {
public:
    // Keeps the weapon's stamps off its owner.
    virtual void SetStampExclusion(std::span<const Ref<SpriteRenderer>> /*spriteRenderers*/) {}
    virtual void DisableCollisionWithOwner(std::span<const Ref<Collider>> colliders) { IgnoreOwner(colliders, true); }
    virtual void EnableCollisionWithOwner(std::span<const Ref<Collider>> colliders) { IgnoreOwner(colliders, false); }

    Ref<const PickableWeaponData> Data;

private:
    void IgnoreOwner(std::span<const Ref<Collider>> colliders, bool ignore);
};

}  // namespace tumbleyard::Sandbox
