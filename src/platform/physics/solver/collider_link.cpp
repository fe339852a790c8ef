/*
 * Builds a collider's Box2D fixtures and keeps them matched to its object, on a Rigidbody's solver
 * body or else on a static body of its own. The Note methods queue the collider and mark what is
 * out of date; FollowObject later finds the body, works out the mapping from the object's frame to
 * the body's, and calls Build when that has changed. Clearing _mapping is how a rebuild is forced.
 * Refuse and LeaveBody take the fixtures off through Detach.
 */
#include "platform/physics/solver/collider_link.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/physics/solver/body_link.h"
#include "platform/physics/solver/simulation.h"

namespace tumbleyard {
namespace {

// The inverse of the body's place: the rotation is transposed and the origin turned back. For a
// body at (5, 0) turned by 90 degrees, the world point (5, 2) becomes (2, 0).
Affine WorldToBody(const b2Body& body) {
    const b2Transform& place = body.GetTransform();
    return {{place.q.c, -place.q.s}, {place.q.s, place.q.c}, -FromSolver(b2MulT(place.q, place.p))};
}

// Rounding grows with the distance from the world's origin.
bool IsAlike(const Affine& a, const Affine& b, const b2Body& body) {
    // Gives 0.0002 at the origin and 0.0012 at 1000 units along one axis. Without the slack, a
    // child's collider on a moving body could be rebuilt for rounding alone.
    const float tolerance = 2e-4f + 1e-6f * (std::abs(body.GetPosition().x) + std::abs(body.GetPosition().y));
    return SquaredLength(a.x - b.x) + SquaredLength(a.y - b.y) + SquaredLength(a.origin - b.origin) <
           tolerance * tolerance;
}

template <class Listener>
void AddListeners(const Object& object, Audience<Listener>& audience) {
    for (const auto& component : object.Components()) {
        if (auto* listener = dynamic_cast<Listener*>(component.get())) audience.emplace_back(*component, listener);
    }
}

}  // namespace

ColliderLink::~ColliderLink() {
    // Ignoring is recorded on both sides, so the others would be left with a dangling pointer.
    for (ColliderLink* other : _ignored) std::erase(other->_ignored, this);
}

const std::vector<Shape>& ColliderLink::Shapes() {
    if (std::exchange(_shapesKnown, true)) return _shapes;
    _shapes.clear();
    _degenerate = !_owner.AddShapes(_shapes);
    if (_degenerate) _shapes.clear();
    for (Shape& shape : _shapes) shape = shape.Mapped({.origin = _owner._offset});
    return _shapes;
}

void ColliderLink::Enter() {
    _simulation = &Simulation::Of(_owner);
    if (_serial == 0) _serial = _simulation->NextSerial();
    _entered = true;
    NoteRehomed();
}

void ColliderLink::Leave() {
    // Cleared first, so that nothing below can queue the collider again.
    _entered = false;
    if (std::exchange(_queued, false)) _simulation->Unqueue(*this);
    LeaveBody();
    _simulation->EndDetachedTouches();
}

void ColliderLink::Queue() {
    if (_entered && !std::exchange(_queued, true)) _simulation->Queue(*this);
}

void ColliderLink::NoteMoved() {
    // On its body's own object it can change only with the scale, which the body reports.
    if (!_body || _bodyObject) Queue();
}

void ColliderLink::NoteReshaped() {
    _shapesKnown = false;
    _mapping.reset();
    Queue();
}

void ColliderLink::NoteRehomed() {
    _bodyKnown = false;
    Queue();
}

void ColliderLink::LeaveBody() {
    // Comes first, as it needs the fixtures and _body, which the lines below take away.
    Detach();
    if (_staticBody) _simulation->Solver().DestroyBody(std::exchange(_staticBody, nullptr));
    if (_body) std::erase(std::exchange(_body, nullptr)->colliders, this);
    _bodyObject = nullptr;
    // Another body's object may happen to have the same version, giving 3 + 4 both times, and the
    // old listeners would pass for current.
    _audienceVersion = kUnknownAudience;
}

void ColliderLink::Refilter() {
    if (!IsAttached()) return;
    for (b2Fixture* fixture : _fixtures) fixture->Refilter();
    b2Body& host = *_fixtures.front()->GetBody();
    Teleport(host, host.GetPosition(), host.GetAngle());
}

void ColliderLink::FollowObject() {
    _queued = false;
    if (!std::exchange(_bodyKnown, true)) FindBody();
    // Reading the place is also what has the next move reported.
    const Affine& place = _owner.GetObject().WorldMatrix();
    if (!IsSane(place.origin) || !IsSane(place.x) || !IsSane(place.y)) return Refuse("a place that is not finite");
    b2Body* host = _body ? _body->Solver() : PlaceStaticBody();
    // A body that is not simulated has no solver body; its Enter queues the collider again.
    if (!host) return;
    // Moving a collider that has no body moves its static body along, so this mapping stays alike
    // and the fixtures are kept.
    const Affine mapping = WorldToBody(*host) * place;
    if (!_mapping || !IsAlike(mapping, *_mapping, *host)) Build(*host, mapping);
}

void ColliderLink::FindBody() {
    const Rigidbody* found = _owner.Body();
    BodyLink* body = found ? &BodyLink::Of(*found) : nullptr;
    if (body == _body) return;
    LeaveBody();
    if (!body) return;
    _body = body;
    body->colliders.push_back(this);
    // Left null when both share an object, or FindListeners would list its components twice.
    if (&body->GetObject() != &_owner.GetObject()) _bodyObject = &body->GetObject();
}

b2Body* ColliderLink::PlaceStaticBody() {
    b2BodyDef definition;
    definition.position = ToSolver(_owner.GetObject().Position());
    definition.angle = Radians(_owner.GetObject().Rotation());
    if (!_staticBody) {
        _staticBody = _simulation->Solver().CreateBody(&definition);
    } else if (definition.position != _staticBody->GetPosition() || definition.angle != _staticBody->GetAngle()) {
        Teleport(*_staticBody, definition.position, definition.angle);
    }
    return _staticBody;
}

void ColliderLink::Build(b2Body& host, const Affine& mapping) {
    _mappedShapes.clear();
    for (const Shape& shape : Shapes()) {
        // A sound shape can be scaled too small to collide, as while its object pops up.
        if (const Shape mapped = shape.Mapped(mapping); mapped.IsSound()) _mappedShapes.push_back(mapped);
    }
    // Tested after Shapes() has run, since that sets _degenerate.
    if (_degenerate) return Refuse("a degenerate shape");
    const Vec2 scale = _owner.GetObject().WorldScale();
    if (scale.x == 0 || scale.y == 0) return Refuse("a scale of zero");

    const auto fits = [&](const Shape& shape, const b2Fixture* fixture) {
        return SolverType(shape) == fixture->GetType() && fixture->IsSensor() == _owner._trigger;
    };
    // Needs the same number of shapes, with the same types and sensor flags in the same order; a
    // switch between trigger and solid takes the other branch.
    if (std::equal(_mappedShapes.begin(), _mappedShapes.end(), _fixtures.begin(), _fixtures.end(), fits)) {
        // Changing the fixtures in place keeps their contacts.
        for (size_t i = 0; i < _fixtures.size(); ++i) WriteShape(_mappedShapes[i], *_fixtures[i]->GetShape());
        Teleport(host, host.GetPosition(), host.GetAngle());
    } else {
        Detach();
        b2FixtureDef definition;
        definition.friction = _owner._friction;
        definition.restitution = _owner._bounce;
        definition.isSensor = _owner._trigger;
        // ColliderLink::Of turns this back into the link when all that is at hand is a fixture.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
        for (const Shape& shape : _mappedShapes) _fixtures.push_back(CreateFixture(host, shape, definition));
        if (_owner._trigger && IsAttached()) _simulation->AddTrigger(*this);
        host.SetAwake(true);
        FindListeners();
    }
    // Has to follow Detach, which clears it.
    _mapping = mapping;
    _refused = false;
    if (_body && !_owner._trigger) _body->RefreshMass();
}

// Detach leaves _mapping empty, so the next FollowObject tries again. The error is logged once
// until a Build succeeds.
void ColliderLink::Refuse(const char* what) {
    Detach();
    if (!std::exchange(_refused, true)) Log::Error(_owner.Whereabouts() + ": refused " + what);
}

void ColliderLink::Detach() {
    _mapping.reset();
    if (!IsAttached()) return;
    // Asks the fixture and not the owner, whose trigger flag may have changed since the fixtures
    // were built.
    if (_fixtures.front()->IsSensor()) _simulation->RemoveTrigger(*this);
    b2Body& host = *_fixtures.front()->GetBody();
    for (b2Fixture* fixture : _fixtures) host.DestroyFixture(fixture);
    _fixtures.clear();
    if (_body) _body->RefreshMass();
}

void ColliderLink::Ignore(ColliderLink& other, bool ignore) {
    // A request that changes nothing returns here, so no collider is listed twice.
    if (&other == this || ignore == (std::count(_ignored.begin(), _ignored.end(), &other) > 0)) return;
    if (ignore) {
        _ignored.push_back(&other);
        other._ignored.push_back(this);
    } else {
        std::erase(_ignored, &other);
        std::erase(other._ignored, this);
    }
    Refilter();
}

bool ColliderLink::Ignores(const ColliderLink& other) const {
    // Group 0 means no group: two colliders in group 2 ignore each other, two in group 0 do not on
    // that account.
    return (_group != 0 && _group == other._group) ||
           std::find(_ignored.begin(), _ignored.end(), &other) != _ignored.end();
}

void ColliderLink::JoinGroup(int group) {
    _group = group;
    Refilter();
}

void ColliderLink::FindListeners() {
    _audienceVersion = AudienceVersion();
    const auto find = [this](auto& audience) {
        audience.clear();
        AddListeners(_owner.GetObject(), audience);
        if (_bodyObject) AddListeners(*_bodyObject, audience);
    };
    std::apply([&](auto&... audiences) { (find(audiences), ...); }, _audiences);
}

}  // namespace tumbleyard
