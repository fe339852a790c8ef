#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {

class ColliderLink;
class Rigidbody;
struct Shape;

// The base of all shapes that collide. It belongs to the nearest Rigidbody on its object or above, and is static when
// there is none. It follows its object's place, scale and layer; SetEnabled(false) switches it off and ends its
// contacts. A degenerate shape or a scale of zero is refused with a logged error.
//
// Fields: offset, friction (0.4; a contact uses the geometric mean of its two), bounce (0; the larger of the two),
// trigger (stops nothing, only reports overlaps), oneWay (a platform that is solid only from above).
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    void Describe(Fields& fields) override;

    // None for a static collider.
    Rigidbody* Body() const;
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // In the world, also while it is switched off. A point inside is its own closest point.
    Rect Bounds() const;
    Vec2 ClosestPoint(Vec2 point) const;

    // The two pass through each other and report nothing, until this is undone or one of them is destroyed.
    void IgnoreCollision(Collider& other, bool ignore = true);
    bool Ignores(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Appends the pieces in the object's frame, without the offset. False when the data makes no shape.
    virtual bool AddShapes(std::vector<Shape>& shapes) const = 0;
    // Has AddShapes asked again.
    void Reshape();

private:
    friend class ColliderLink;

    bool WakesEarly() const override { return true; }
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

    Vec2 _offset;
    float _friction = 0.4f;
    float _bounce = 0;
    bool _trigger = false;
    bool _oneWay = false;
    std::unique_ptr<ColliderLink> _link;
};

// Keeps the colliders that are on and below its object when it wakes from meeting each other, as a ragdoll needs.
class CollisionGroup final : public Component {
public:
    void Awake() override;
};

}  // namespace tumbleyard
