#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class Collider;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Has each of the first colliders pass through each of the second, or meet it again. Those that are gone are skipped.
void IgnoreCollisions(std::span<const Ref<Collider>> first, std::span<const Ref<Collider>> second, bool ignore);

// Lets content switch the collisions between two sets of colliders.
//
// Fields: collidersFirst, collidersSecond. Operations: Disable, Enable.
class DisableCollision : public Component {
public:
    void Describe(Fields& fields) override;
    void Disable() { IgnoreCollisions(_collidersFirst, _collidersSecond, true); }
    void Enable() { IgnoreCollisions(_collidersFirst, _collidersSecond, false); }

private:
    std::vector<Ref<Collider>> _collidersFirst;
    std::vector<Ref<Collider>> _collidersSecond;
};

}  // namespace tumbleyard::Sandbox
