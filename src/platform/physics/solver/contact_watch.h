#pragma once

#include "platform/physics/solver/layer_matrix.h"
#include "platform/physics/solver/touch_ledger.h"

namespace tumbleyard {

// Decides which colliders meet, and finds those that touch or overlap.
class ContactWatch final : public b2ContactFilter, public b2ContactListener {
public:
    // After a step; contacts that began during it have been noted already.
    void NoteContacts(b2World& solver);
    // Box2D pairs no two bodies that are not dynamic, so triggers get a search of their own.
    void NoteOverlaps(const b2World& solver, ColliderLink& trigger);

    LayerMatrix layers;
    TouchLedger<ContactListener> contacts;
    TouchLedger<TriggerListener> overlaps;

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;
    bool Meet(const ColliderLink& first, const ColliderLink& second) const;
    void Note(b2Contact& contact, bool begins);
};

}  // namespace tumbleyard
