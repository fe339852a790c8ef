/*
 * Reads from content who stands at a point; the shooter's type alone may be left out, and then
 * stays OneHand.
 */
#include "modes/plinkard/flow/points.h"

#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void CharacterPoint::Describe(Fields& fields) {
    fields.Optional("type", Type);
}

void EnemyPoint::Describe(Fields& fields) {
    fields.Required("enemyType", _enemyType);
}

void HostagePoint::Describe(Fields& fields) {
    fields.Required("type", Type);
}

}  // namespace tumbleyard::Plinkard
