#include "sandbox/simulation/weapons/pickable_weapon.h"

#include "platform/physics/collider.h"

namespace tumbleyard::Sandbox {

void PickableWeapon::IgnoreOwner(std::span<const Ref<Collider>> colliders, bool ignore) {
    for (Collider* own : GetObject().FindAllInChildren<Collider>())
        for (Collider* owners : colliders) own->IgnoreCollision(*owners, ignore);
}

}  // namespace tumbleyard::Sandbox
