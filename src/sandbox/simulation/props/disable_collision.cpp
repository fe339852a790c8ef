/*
 * Switches contact off or on between two lists of colliders, pair by pair, and offers both
 * directions to content as operations.
 */
#include "sandbox/simulation/props/disable_collision.h"

#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Sandbox {

void IgnoreCollisions(std::span<const Ref<Collider>> first, std::span<const Ref<Collider>> second, bool ignore) {
    // Three colliders against four make twelve pairs; a null entry in either list drops only its
    // own pairs.
    for (Collider* one : first)
        for (Collider* other : second)
            if (one && other) one->IgnoreCollision(*other, ignore);
}

void DisableCollision::Describe(Fields& fields) {
    fields.Required("collidersFirst", _collidersFirst);
    fields.Required("collidersSecond", _collidersSecond);
    fields.Operation("Disable", &DisableCollision::Disable);
    fields.Operation("Enable", &DisableCollision::Enable);
}

}  // namespace tumbleyard::Sandbox
