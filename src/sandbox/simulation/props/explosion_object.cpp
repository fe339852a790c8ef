/*
 * Turns a hard enough touch into a blast: the effect appears, pushable bodies within a circle are
 * thrown outwards, and the object then removes itself. Holding and dragging are left to the base
 * class.
 */
#include "sandbox/simulation/props/explosion_object.h"

#include "platform/content/fields.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Sandbox {

void ExplosionObject::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Required("collisionTriggerForce", _collisionTriggerForce);
    fields.Required("force", _force);
    fields.Required("radious", _radious);
    fields.Required("explosionEffectPrefab", _explosionEffectPrefab);
}

void ExplosionObject::OnTouch(const Contact& contact) {
    // The threshold is compared with a squared speed, so 25 stands for a speed of 5. The doomed
    // test keeps a further contact from setting off a second blast.
    if (GetObject().IsDoomed() || SquaredLength(contact.relativeVelocity) < _collisionTriggerForce) return;
    GetWorld().Instantiate(_explosionEffectPrefab, {.position = GetObject().Position(), .rotation = 0.f});
    Explode();
    GetObject().Destroy();
    // The frame may have more steps, in which it would stand in the way of its own blast.
    GetObject().SetActive(false);
}

void ExplosionObject::Explode() {
    const Vec2 centre = GetObject().Position();
    std::vector<Collider*> inReach;
    Use<Physics>().OverlapCircle(centre, _radious, inReach);
    for (const Collider* collider : inReach) {
        const Object& object = collider->GetObject();
        auto* body = object.Find<Rigidbody>();
        auto* pushable = object.Find<IPushable>();
        // The direction runs from the centre to the object's position, not to its collider.
        if (body && pushable) pushable->Push(*body, Normalized(object.Position() - centre), _force);
    }
}

}  // namespace tumbleyard::Sandbox
