/*
 * Reads joint limits from content and rejects ranges whose angles are in the wrong order.
 */
#include "sandbox/simulation/character/joint_limits.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void JointLimit::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Optional("fixedJoint", FixedJoint);
    fields.Optional("useLimit", UseLimit);
    fields.Optional("value", Value);
    // Equal angles pass, so (0, 0) is valid; (10, -10) is rejected.
    fields.Check("value", Value.x <= Value.y, "must have the lower angle first");
}

void JointLimits::Describe(Fields& fields) {
    fields.Required("limits", Limits);
}

}  // namespace tumbleyard::Sandbox
