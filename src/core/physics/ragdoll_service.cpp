/*
 * Makes the listed bodies dynamic or kinematic and sets the animator the opposite way, so that
 * animation and physics do not drive the pose together.
 */
#include "core/physics/ragdoll_service.h"

#include "platform/animation/animator.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Core {

void RagdollService::Describe(Fields& fields) {
    fields.Optional("isPhysicalByDefault", _isPhysicalByDefault);
    fields.Optional("animator", _animator);
    fields.Required("bodies", _bodies);
}

void RagdollService::SetPhysical(bool isPhysical) {
    for (Rigidbody* body : _bodies) {
        // Empty entries in the list are skipped.
        if (body) body->SetType(isPhysical ? BodyType::Dynamic : BodyType::Kinematic);
    }
    if (_animator) _animator->SetEnabled(!isPhysical);
}

}  // namespace tumbleyard::Core
