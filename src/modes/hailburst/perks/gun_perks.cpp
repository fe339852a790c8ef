/*
 * Reads from content the settings of the gun perks that need them; each Describe calls its
 * parent's first, so that common fields such as title are read too.
 */
#include "modes/hailburst/perks/gun_perks.h"

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void ExplosiveShotsPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("explosiveShotData", _explosiveShotData);
}

void HugeShotsPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("countHugeShots", _countHugeShots);
}

void InflatableWallsPerk::Describe(Fields& fields) {
    HeroPerk::Describe(fields);
    fields.Required("countCollisions", _countCollisions);
}

}  // namespace tumbleyard::Hailburst
