/*
 * Reads the content fields of the level markers: the enemy type of a starting point, the camera's
 * outline and the collider of a platform.
 */
#include "modes/hailburst/levels/level_markers.h"

#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/colliders.h"

namespace tumbleyard::Hailburst {

void EnemyPoint::Describe(Fields& fields) {
    fields.Required("enemyType", _enemyType);
}

void Confiner::Describe(Fields& fields) {
    fields.Required("polygonCollider2D", _polygonCollider2D);
}

void Platform::Describe(Fields& fields) {
    fields.Required("collider2D", _collider2D);
}

}  // namespace tumbleyard::Hailburst
