// Where an Object is: its place relative to its parent, and the cached place in the world that follows from it.
#include <stdexcept>

#include "platform/scene/component.h"
#include "platform/scene/hierarchy.h"

namespace tumbleyard {
namespace {

// A mirror makes every turn inside it count backwards.
float TurnSign(Vec2 scale) {
    return Sign(scale.x * scale.y);
}

// A flattened axis cannot be undone; the scale then stays what it was.
float Undo(float wanted, float factor, float fallback) {
    return std::abs(factor) > 1e-9f ? wanted / factor : fallback;
}

}  // namespace

void Object::SetLocalPosition(Vec2 position) {
    SetLocalPosition3({position, _position.z});
}

void Object::SetLocalPosition3(Vec3 position) {
    if (_position == position) return;
    _position = position;
    MarkStale();
}

void Object::SetLocalRotation(float degrees) {
    if (_angles.z == degrees) return;
    _angles.z = degrees;
    _turn = DirectionOf(degrees);
    MarkStale();
}

void Object::SetLocalAngles(Vec3 degrees) {
    // The turn about z goes first, so that _turn stays in step with its angle; the comparison
    // below then finds a difference only in x or y.
    SetLocalRotation(degrees.z);
    if (_angles == degrees) return;
    _angles = degrees;
    // A turn about y narrows x and one about x narrows y: y = 180 gives a tilt of (-1, 1), a
    // mirror.
    _tilt = {std::cos(Radians(degrees.y)), std::cos(Radians(degrees.x))};
    MarkStale();
}

void Object::SetLocalScale(Vec2 scale) {
    if (_scale == scale) return;
    _scale = scale;
    MarkStale();
}

void Object::SetLocalPose(Vec2 position, float degrees) {
    SetLocalPosition(position);
    SetLocalRotation(degrees);
}

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(LocalPointFor(position));
}

void Object::SetRotation(float degrees) {
    SetLocalRotation(LocalRotationFor(degrees));
}

void Object::SetPose(Vec2 position, float degrees) {
    SetLocalPose(LocalPointFor(position), LocalRotationFor(degrees));
}

Vec3 Object::Position3() const {
    return {Position(), _position.z + (_parent ? _parent->Position3().z : 0)};
}

void Object::SetPosition3(Vec3 position) {
    SetLocalPosition3({LocalPointFor(position), position.z - (_parent ? _parent->Position3().z : 0)});
}

void Object::SetParent(Object* parent, Keep keep) {
    // Relies on the order of Fate: an object that is Ending or Gone keeps its parent, without an
    // error.
    if (parent == _parent || _fate >= Fate::Ending) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");
    if (parent && parent->_fate == Fate::Gone) ThrowMissingReference("parent");

    // A copy, as Placed returns the cache that is made stale below. It must be taken before the
    // move, while the old parent still counts.
    const WorldPlace before = Placed();
    const float depth = Position3().z;
    _world.Objects().Move(*this, parent);
    MarkStale();
    if (keep == Keep::WorldPose) {
        // World scale is the parent's scale times the object's own times its tilt. Dividing by the
        // first and last leaves the local one: 6 in the world, below a parent of 2 with a tilt of
        // 1, gives 3.
        const Vec2 outer = (parent ? parent->WorldScale() : Vec2{1, 1}) * _tilt;
        SetLocalScale({Undo(before.scale.x, outer.x, _scale.x), Undo(before.scale.y, outer.y, _scale.y)});
        SetPosition3({before.matrix.origin, depth});
        SetRotation(before.rotation);
    }
    TellReparented();
    Object* self = this;
    _world.Objects().UpdateActivity({&self, 1});
}

Vec2 Object::LocalPointFor(Vec2 worldPoint) const {
    return _parent ? _parent->ToLocal(worldPoint) : worldPoint;
}

float Object::LocalRotationFor(float worldDegrees) const {
    // Reverses the rotation sum in Recompute. Below a mirrored parent at 30, a wanted 50 becomes
    // (50 - 30) * -1 = -20, and Recompute gets 30 + 20 = 50 again.
    const float turn = _parent ? (worldDegrees - _parent->Rotation()) * TurnSign(_parent->WorldScale()) : worldDegrees;
    return turn * TurnSign(_tilt);
}

void Object::Recompute() const {
    // The tilt works on the axes after the turn, so a mirror in it reverses the turn: z = 30 with
    // y = 180 counts as -30.
    const WorldPlace local{{_turn * _tilt * _scale.x, Vec2{-_turn.y, _turn.x} * _tilt * _scale.y, LocalPosition()},
                           _scale * _tilt,
                           _angles.z * TurnSign(_tilt)};
    if (_parent) {
        // Refreshes stale ancestors first, so a fresh object has no stale one above it. MarkStale
        // relies on this.
        const WorldPlace& outer = _parent->Placed();
        _placed = {outer.matrix * local.matrix, outer.scale * local.scale,
                   outer.rotation + local.rotation * TurnSign(outer.scale)};
    } else {
        _placed = local;
    }
    _stale = false;
}

// Everything below a stale object is stale already, so the walk can stop there.
void Object::MarkStale() {
    if (_stale) return;
    // The flag goes up before the watchers hear of it, so one that reads the place gets the new
    // value. Further moves are not reported until something reads it.
    _stale = true;
    for (Component* watcher : _watchers) watcher->OnMoved();
    for (Object* child : _children) child->MarkStale();
}

void Object::TellReparented() {
    for (Component* watcher : _watchers) watcher->OnReparented();
    for (Object* child : _children) child->TellReparented();
}

}  // namespace tumbleyard
