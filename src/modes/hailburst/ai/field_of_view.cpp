/*
 * Polls from a routine whether the hero's target point can be seen, and keeps the answer in a
 * flag. Others read that flag, so it can lag behind the hero by one interval. Construct must set
 * the target before the first look.
 */
#include "modes/hailburst/ai/field_of_view.h"

#include <algorithm>

#include "modes/hailburst/hero/hero.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tumbleyard::Hailburst {

constexpr float kSecondsBetweenLooks = 0.2f;

void FieldOfView::Describe(Fields& fields) {
    fields.Optional("radius", _radius);
    fields.Optional("angle", _angle);
    fields.Optional("obstructionMask", _obstructionMask);
    fields.Optional("targetZones", _targetZones);
}

void FieldOfView::Construct(Hero& hero) {
    _target = hero.Dartboard();
}

Routine FieldOfView::Watch() {
    for (;;) {
        // Waiting comes first, so the flag stays false until the first interval is over.
        co_await Seconds(kSecondsBetweenLooks);
        _isCanSeePlayer = Sees(_target->Position());
    }
}

bool FieldOfView::Sees(Vec2 point) const {
    // Zones replace the radius and obstruction tests altogether.
    if (!_targetZones.empty())
        return std::any_of(_targetZones.begin(), _targetZones.end(),
                           [point](const Collider* zone) { return zone->Bounds().Contains(point); });
    const Vec2 eye = GetObject().Position();
    const float distance = Distance(eye, point);
    // The ray ends at the point, so obstacles behind it don't count.
    return distance <= _radius &&
           !Use<Physics>().RaycastFirst(eye, Normalized(point - eye), distance, _obstructionMask);
}

}  // namespace tumbleyard::Hailburst
