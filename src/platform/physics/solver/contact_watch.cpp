/*
 * Tells Box2D which fixtures may touch and records contacts and overlaps in two ledgers. During a
 * step, BeginContact notes new contacts and PreSolve switches off those that a one-way platform
 * lets through; after it, NoteContacts notes what is touching and still enabled. Triggers take no
 * part in that: ShouldCollide turns sensors away, and NoteOverlaps searches for them instead.
 * Pairs that nobody listens to are dropped before the costlier geometry.
 */
#include "platform/physics/solver/contact_watch.h"

namespace tumbleyard {
namespace {

// A one-way platform carries what meets it within 60 degrees of its up, unless that is on its way out or already this
// deep inside.
constexpr float kCarryingCosine = 0.5f;
constexpr float kDeepestLanding = 0.08f;
constexpr float kSlowestImpact = 1;

// Of the second body, as the first sees it.
Vec2 RelativeVelocity(const b2Contact& contact, b2Vec2 point) {
    return FromSolver(contact.GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                      contact.GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(point));
}

bool WasPressing(const b2Manifold& manifold) {
    for (int i = 0; i < manifold.pointCount; ++i) {
        if (manifold.points[i].normalImpulse > 0) return true;
    }
    return false;
}

bool PassesThrough(b2Contact& contact, bool wasPressing) {
    const ColliderLink &first = ColliderLink::Of(*contact.GetFixtureA()),
                       &second = ColliderLink::Of(*contact.GetFixtureB());
    if (!first.IsOneWay() && !second.IsOneWay()) return false;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal runs from A to B; this one runs from the platform to the other. When both are
    // one-way, the first counts as the platform.
    const Vec2 outward = FromSolver(manifold.normal) * (first.IsOneWay() ? 1.f : -1.f);
    if (Dot(outward, (first.IsOneWay() ? first : second).Owner().GetObject().Up()) < kCarryingCosine) return true;
    // What was carried before stays carried, even when a heavy load presses it deeper than a
    // landing may be.
    if (wasPressing) return false;
    // Separations are negative inside, so -0.02 and -0.1 give a depth of 0.1, which is too deep to
    // land. With one point both indices are 0.
    const float depth = -std::min(manifold.separations[0], manifold.separations[contact.GetManifold()->pointCount - 1]);
    const float parting = Dot(RelativeVelocity(contact, manifold.points[0]), FromSolver(manifold.normal));
    return depth > kDeepestLanding || parting > kSlowestImpact;
}

}  // namespace

bool ContactWatch::Meet(const ColliderLink& first, const ColliderLink& second) const {
    // Asking one side is enough, as groups and ignore lists hold both ways.
    return layers.Collide(first.Layer(), second.Layer()) && !first.Ignores(second);
}

bool ContactWatch::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    return !first->IsSensor() && !second->IsSensor() && Meet(ColliderLink::Of(*first), ColliderLink::Of(*second));
}

void ContactWatch::BeginContact(b2Contact* contact) {
    if (!PassesThrough(*contact, false)) Note(*contact, true);
}

void ContactWatch::PreSolve(b2Contact* contact, const b2Manifold* before) {
    // Box2D enables the contact again at its next update, so this is decided afresh each time.
    if (PassesThrough(*contact, WasPressing(*before))) contact->SetEnabled(false);
}

void ContactWatch::NoteContacts(b2World& solver) {
    for (b2Contact* contact = solver.GetContactList(); contact; contact = contact->GetNext()) {
        if (contact->IsTouching() && contact->IsEnabled()) Note(*contact, false);
    }
}

void ContactWatch::Note(b2Contact& contact, bool begins) {
    Meeting touch{&ColliderLink::Of(*contact.GetFixtureA()), &ColliderLink::Of(*contact.GetFixtureB())};
    if (!contacts.IsHeard(*touch.first, *touch.second)) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const b2Body &first = *contact.GetFixtureA()->GetBody(), &second = *contact.GetFixtureB()->GetBody();
    const b2Vec2 point = 0.5f * (manifold.points[0] + manifold.points[contact.GetManifold()->pointCount - 1]);
    touch.point = FromSolver(point);
    // Turned round to run from the second to the first, so that the dot product below is positive
    // when they approach: a second body falling at 5 onto a level first one gives 5, above the
    // limit of 1.
    touch.normal = -FromSolver(manifold.normal);
    touch.relativeVelocity = RelativeVelocity(contact, point);
    touch.isImpact =
        begins && (first.IsBullet() || second.IsBullet()) && Dot(touch.relativeVelocity, touch.normal) > kSlowestImpact;
    contacts.Note(touch);
}

void ContactWatch::NoteOverlaps(const b2World& solver, ColliderLink& trigger) {
    for (const b2Fixture* own : trigger.Fixtures()) {
        const auto test = [&](b2Fixture& fixture) {
            if (fixture.GetBody() == own->GetBody()) return;
            ColliderLink& other = ColliderLink::Of(fixture);
            // Two triggers would each find the other, so the pair is left to the one with the
            // lower serial.
            const bool searchedAlready = fixture.IsSensor() && other.Serial() < trigger.Serial();
            if (searchedAlready || !overlaps.IsHeard(trigger, other) || !Meet(trigger, other)) return;
            if (&other.Owner().GetObject() == &trigger.Owner().GetObject()) return;
            // The search goes by bounding boxes, so the shapes themselves are tested here.
            if (b2TestOverlap(own->GetShape(), 0, fixture.GetShape(), 0, own->GetBody()->GetTransform(),
                              fixture.GetBody()->GetTransform()))
                overlaps.Note({&trigger, &other});
        };
        SearchFixtures(solver, test).InBounds(own->GetAABB(0));
    }
}

}  // namespace tumbleyard
