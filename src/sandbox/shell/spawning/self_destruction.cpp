/*
 * Binds the authored fields of two timed self-destroying components; the delay is read once, in
 * Start, so a later change does not move it.
 */
#include "sandbox/shell/spawning/self_destruction.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void AutoDestroyByTime::Describe(Fields& fields) {
    fields.Optional("overrideTime", _overrideTime);
    fields.Optional("time", _time);
}

void DestroyParticleObject::Describe(Fields& fields) {
    fields.Required("timeToDestroy", TimeToDestroy);
}

}  // namespace tumbleyard::Sandbox
