/*
 * Binds a target's content keys: transform and type are required, while width and priority are
 * optional and default to 0.
 */
#include "sandbox/simulation/ai/target_config.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void TargetConfig::Describe(Fields& fields) {
    fields.Required("targetTransform", TargetTransform);
    fields.Required("targetType", TargetType);
    fields.Optional("width", Width);
    fields.Optional("priority", Priority);
}

}  // namespace tumbleyard::Sandbox
