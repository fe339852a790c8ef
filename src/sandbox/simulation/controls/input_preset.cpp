/*
 * Reads the option lists of a config and builds the presets that carry a camera target. A list
 * left out of the content stays empty and switches nothing.
 */
#include "sandbox/simulation/controls/input_preset.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void BaseInputConfig::Describe(Fields& fields) {
    fields.Optional("enable", EnableOptionsList);
    fields.Optional("disable", DisableOptionsList);
}

InputPreset::InputPreset(Object& followTarget, const BaseInputConfig& inputConfig)
    : _followTarget(followTarget), _hasFollowTarget(true), _inputConfig(inputConfig) {}

}  // namespace tumbleyard::Sandbox
