/*
 * Loads a muzzle group's delay and its points, which the gun fires in list order.
 */
#include "modes/hailburst/weapons/shot_points.h"

#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

void ShotPoints::Describe(Fields& fields) {
    fields.Required("delay", _delay);
    fields.Required("points", _points);
}

}  // namespace tumbleyard::Hailburst
