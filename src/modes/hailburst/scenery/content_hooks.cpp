/*
 * Gives content its way into the code, through required fields and the operations Spawn and Cue,
 * which content calls by name.
 */
#include "modes/hailburst/scenery/content_hooks.h"

#include <stdexcept>

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void EffectSpawner::Describe(Fields& fields) {
    fields.Required("effect", _effect);
    fields.Operation("Spawn", &EffectSpawner::Spawn);
}

void SceneCues::Entry::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("calls", calls);
}

void SceneCues::Describe(Fields& fields) {
    fields.Required("cues", _cues);
    fields.Operation("Cue", &SceneCues::Cue);
}

void SceneCues::Cue(const std::string& name) {
    // The first match returns, so a later cue with the same name is never reached.
    for (const Entry& cue : _cues)
        if (cue.name == name) return cue.calls.Invoke();
    throw std::runtime_error("there is no cue '" + name + "'");
}

}  // namespace tumbleyard::Hailburst
