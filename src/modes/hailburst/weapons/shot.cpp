/*
 * Reads an explosion's damage and its duration from content, where both have to be given.
 */
#include "modes/hailburst/weapons/shot.h"

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void ExplosiveShotData::Describe(Fields& fields) {
    fields.Required("damage", Damage);
    fields.Required("delayExplosion", DelayExplosion);
}

}  // namespace tumbleyard::Hailburst
