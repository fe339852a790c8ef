/*
 * Binds the zombie's tuning values to their content keys. The wander, chase and attack configs
 * first call AIInputConfig's Describe, so each asks for inputSpeed and inputLimit beside its own
 * keys. The keys are all required, even though the float members have defaults in the header.
 */
#include "sandbox/simulation/ai/ai_configs.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void AIInputConfig::Describe(Fields& fields) {
    fields.Required("inputSpeed", InputSpeed);
    fields.Required("inputLimit", InputLimit);
}

void AIWanderConfig::Describe(Fields& fields) {
    AIInputConfig::Describe(fields);
    fields.Required("walkDistance", WalkDistance);
    fields.Required("sleepTime", SleepTime);
    fields.Required("stopDistance", StopDistance);
    fields.Required("stuckTime", StuckTime);
    fields.Required("slowDownDuration", SlowDownDuration);
}

void AIMoveTowardTargetConfig::Describe(Fields& fields) {
    AIInputConfig::Describe(fields);
    fields.Required("distanceToFollowTarget", DistanceToFollowTarget);
}

// SwingAngle.x bounds how low a punch may end and has to be 0 or less; SwingAngle.y is the top of
// the swing.
void AIAttackConfig::Describe(Fields& fields) {
    AIInputConfig::Describe(fields);
    fields.Required("attackDistance", AttackDistance);
    fields.Required("backStepDistance", BackStepDistance);
    fields.Required("stopAttackOffset", StopAttackOffset);
    fields.Required("swingAngle", SwingAngle);
    fields.Required("swingSpeed", SwingSpeed);
    fields.Required("punchSpeed", PunchSpeed);
}

}  // namespace tumbleyard::Sandbox
