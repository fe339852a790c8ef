#pragma once

#include <vector>

#include "platform/physics/contact.h"
#include "platform/physics/solver/geometry.h"

namespace tumbleyard {

class BodyLink;
class Simulation;

// The listeners of one kind on a collider's object and on its body's.
template <class Listener>
using Audience = std::vector<std::pair<Ref<Component>, Listener*>>;

// Keeps a Collider's Box2D fixtures on the right body and in the right shape, and knows who listens to them.
class ColliderLink {
public:
    explicit ColliderLink(Collider& owner) : _owner(owner) {}
    ~ColliderLink();
    static ColliderLink& Of(const Collider& collider) { return *collider._link; }
    static ColliderLink& Of(b2Fixture& fixture) {
        return *reinterpret_cast<ColliderLink*>(fixture.GetUserData().pointer);
    }

    Collider& Owner() const { return _owner; }
    // Counts up in the order in which colliders were first switched on.
    uint32_t Serial() const { return _serial; }
    int Layer() const { return _owner.GetObject().GetLayer(); }
    bool IsOneWay() const { return _owner._oneWay; }
    const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }
    bool IsAttached() const { return !_fixtures.empty(); }
    // In the object's frame, with the offset.
    const std::vector<Shape>& Shapes();

    void Enter();
    void Leave();
    void Queue();
    void NoteMoved();
    void NoteReshaped();
    // The body that it belongs to may be another one.
    void NoteRehomed();
    void LeaveBody();
    void Refilter();
    // Brings the fixtures up to date with all that was noted.
    void FollowObject();
    void Detach();

    void Ignore(ColliderLink& other, bool ignore);
    bool Ignores(const ColliderLink& other) const;
    void JoinGroup(int group);

    template <class Listener>
    const Audience<Listener>& Listeners() {
        if (_audienceVersion != AudienceVersion()) FindListeners();
        return std::get<Audience<Listener>>(_audiences);
    }

private:
    uint64_t AudienceVersion() const {
        return uint64_t{_owner.GetObject().ComponentsVersion()} + (_bodyObject ? _bodyObject->ComponentsVersion() : 0);
    }
    void FindListeners();
    void FindBody();
    b2Body* PlaceStaticBody();
    void Build(b2Body& host, const Affine& mapping);
    void Refuse(const char* what);

    static constexpr uint64_t kUnknownAudience = ~uint64_t{0};

    Collider& _owner;
    Simulation* _simulation = nullptr;
    BodyLink* _body = nullptr;
    // Set only when the body is on another object.
    Object* _bodyObject = nullptr;
    // Carries the fixtures of a collider that belongs to no body.
    b2Body* _staticBody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    uint32_t _serial = 0;
    int _group = 0;
    std::vector<ColliderLink*> _ignored;
    uint64_t _audienceVersion = kUnknownAudience;
    std::tuple<Audience<ContactListener>, Audience<TriggerListener>> _audiences;

    bool _entered = false;
    bool _queued = false;
    bool _bodyKnown = false;
    bool _shapesKnown = false;
    bool _degenerate = false;
    bool _refused = false;
    std::vector<Shape> _shapes;
    std::vector<Shape> _mappedShapes;
    // From the object's frame to the body's, as the fixtures were built; none when they have to be built again.
    std::optional<Affine> _mapping;
};

}  // namespace tumbleyard
