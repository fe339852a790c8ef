/*
 * Pushes the bodies inside a circle away from its centre on every physics step, and disables
 * itself once the duration is used up.
 */
#include "modes/plinkard/obstacles/shockwave.h"

#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Plinkard {

void Shockwave::Describe(Fields& fields) {
    fields.Required("layers", _layers);
    fields.Required("radius", _radius);
    fields.Required("acceleration", _acceleration);
    fields.Required("duration", _duration);
}

void Shockwave::FixedUpdate() {
    // Pushing from below the centre lifts what stands beside the blast.
    constexpr Vec2 kLift{0, 1};
    const Vec2 centre = GetObject().Position();
    Use<Physics>().OverlapCircle(centre, _radius * GetObject().WorldScale().y, _inReach, _layers);
    for (const Collider* collider : _inReach) {
        // Multiplying by the mass gives light and heavy bodies the same acceleration. A body 1 to
        // the right of the centre is pushed along (1, 1), up at 45 degrees.
        if (Rigidbody* body = collider->Body())
            body->AddForce(Normalized(body->GetObject().Position() - centre + kLift) * _acceleration * body->Mass());
    }
    _age += Time().Delta();
    if (_age >= _duration) SetEnabled(false);
}

}  // namespace tumbleyard::Plinkard
