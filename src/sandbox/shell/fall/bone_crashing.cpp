/*
 * Filters a bone's contacts by strength and passes the hard ones on, first to the bone's own event
 * and then to the shared one.
 */
#include "sandbox/shell/fall/bone_crashing.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

Event<float, float> BoneCrashing::OnHitEvent;

void BoneCrashing::Describe(Fields& fields) {
    fields.Optional("pointsForCrash", PointsForCrash);
    fields.Optional("minHitVelocity", MinHitVelocity);
    fields.Optional("onCrash", _onCrash);
}

void BoneCrashing::OnContactEnter(const Contact& contact) {
    // Squared speed avoids a square root, so the threshold is squared too: to ignore hits slower
    // than 5, set 25. A hit of exactly 25 counts.
    const float hitVelocity = SquaredLength(contact.relativeVelocity);
    if (hitVelocity < MinHitVelocity) return;
    _onCrash.Raise();
    OnHitEvent.RaiseGuarded(PointsForCrash, hitVelocity);
}

}  // namespace tumbleyard::Sandbox
