/*
 * Passes changes to a collider on to its ColliderLink and answers questions about its geometry
 * from the shapes the link holds. Setters and scene callbacks only note what changed, while Bounds
 * and ClosestPoint map the shapes through the object's present world matrix on each call.
 */
#include "platform/physics/collider.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solver/collider_link.h"

namespace tumbleyard {

Collider::Collider() : _link(std::make_unique<ColliderLink>(*this)) {}
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields.Optional("offset", _offset);
    fields.Optional("friction", _friction);
    fields.Check("friction", _friction >= 0, "must not be negative");
    fields.Optional("bounce", _bounce);
    fields.Check("bounce", _bounce >= 0, "must not be negative");
    fields.Optional("trigger", _trigger);
    fields.Optional("oneWay", _oneWay);
}

Rigidbody* Collider::Body() const {
    // Looked up on each call and not kept here, so the answer follows a change of parent.
    return GetObject().FindInParents<Rigidbody>();
}

void Collider::SetTrigger(bool trigger) {
    // The exchange stores the new value and yields the old, so setting the same value again causes
    // no reshaping.
    if (std::exchange(_trigger, trigger) != trigger) Reshape();
}

void Collider::SetOffset(Vec2 offset) {
    if (std::exchange(_offset, offset) != offset) Reshape();
}

Rect Collider::Bounds() const {
    std::optional<b2AABB> bounds;
    for (const Shape& shape : _link->Shapes()) {
        const b2AABB piece = SweptBounds(shape.Mapped(GetObject().WorldMatrix()));
        // The first piece is combined with itself, so the box starts from a real piece and never
        // takes in the origin by accident.
        bounds.emplace(bounds.value_or(piece)).Combine(piece);
    }
    if (!bounds) return Rect::Around(GetObject().Position(), {});
    return {FromSolver(bounds->lowerBound), FromSolver(bounds->upperBound)};
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // Any measured gap is nearer than this start. With no sound shape the object's position is the
    // answer.
    Gap nearest{b2_maxFloat, GetObject().Position(), {}};
    for (const Shape& shape : _link->Shapes()) {
        const Shape placed = shape.Mapped(GetObject().WorldMatrix());
        if (!placed.IsSound() || !IsSane(point)) continue;
        const Gap gap = MeasureGap(Shape::Circle(point, 0), placed);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    // A gap of zero means the point lies in or on a shape, so it is returned unchanged.
    return nearest.distance == 0 ? point : nearest.pointOnTarget;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    _link->Ignore(*other._link, ignore);
}

bool Collider::Ignores(const Collider& other) const {
    return _link->Ignores(*other._link);
}

void Collider::OnEnable() {
    WatchObject(true);
    _link->Enter();
}

void Collider::OnDisable() {
    WatchObject(false);
    _link->Leave();
}

void Collider::Reshape() {
    _link->NoteReshaped();
}

void Collider::OnMoved() {
    _link->NoteMoved();
}

void Collider::OnReparented() {
    _link->NoteRehomed();
}

void Collider::OnLayerChanged() {
    _link->Refilter();
}

void CollisionGroup::Awake() {
    // All of them are given the id of this object, so they share one group key.
    for (const Collider* collider : GetObject().FindAllInChildren<Collider>(Among::All))
        ColliderLink::Of(*collider).JoinGroup(GetObject().Id());
}

}  // namespace tumbleyard
