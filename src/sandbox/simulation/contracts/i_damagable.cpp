/*
 * Finds what a hit on a collider should damage, trying the collider's own object before its
 * body's.
 */
#include "sandbox/simulation/contracts/i_damagable.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Sandbox {

IDamagable* FindDamagable(const Collider& collider) {
    if (auto* own = collider.GetObject().Find<IDamagable>()) return own;
    // A trigger's body is skipped, so touching a zone attached to something damagable does not
    // count as hitting it.
    const Rigidbody* body = collider.IsTrigger() ? nullptr : collider.Body();
    return body ? body->GetObject().Find<IDamagable>() : nullptr;
}

}  // namespace tumbleyard::Sandbox
