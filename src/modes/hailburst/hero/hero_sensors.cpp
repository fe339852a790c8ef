/*
 * Passes trigger contacts at the feet on to HeroMovement. Stay reports repeat during a contact,
 * and the movement filters them by its own state.
 */
#include "modes/hailburst/hero/hero_sensors.h"

#include "modes/hailburst/hero/hero_movement.h"
#include "modes/hailburst/levels/level_markers.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Hailburst {

void HeroSensor::Describe(Fields& fields) {
    fields.Required("heroMovement", _heroMovement);
}

void HeroGroundCheck::OnTriggerStay(Collider&) {
    _heroMovement->Landing();
}

void HeroPlatformCheck::OnTriggerStay(Collider& other) {
    if (Platform* platform = other.GetObject().Find<Platform>()) _heroMovement->StandOn(*platform);
}

void HeroPlatformCheck::OnTriggerExit(Collider& other) {
    // If another platform is still underfoot, its next Stay report sets the flag again.
    if (other.GetObject().Find<Platform>()) _heroMovement->LeavePlatform();
}

}  // namespace tumbleyard::Hailburst
