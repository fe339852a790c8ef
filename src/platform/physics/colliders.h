#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

namespace tumbleyard {

// A rectangle. Fields: size; when left out, the box fits the object's SpriteRenderer, or is 1 by 1 without one.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Vec2 Size() const { return Area().Size(); }
    void SetSize(Vec2 size);

private:
    bool AddShapes(std::vector<Shape>& shapes) const override;
    Rect Area() const;

    std::optional<Vec2> _size;
};

// A disc. Fields: radius (0.5).
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    bool AddShapes(std::vector<Shape>& shapes) const override;

    float _radius = 0.5f;
};

// A rectangle whose two short sides are half circles. Fields: size (over all).
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Vec2 Size() const { return _size; }

private:
    bool AddShapes(std::vector<Shape>& shapes) const override;

    Vec2 _size{0.5f, 1};
};

// A collider drawn through points in its object's frame. Fields: points.
class PathCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    const std::vector<Vec2>& Points() const { return _points; }

private:
    std::vector<Vec2> _points;
};

// A filled outline of any number of points, which may be concave but must not cross itself. Without points it takes
// those of its object's PolygonRenderer.
class PolygonCollider final : public PathCollider {
    bool AddShapes(std::vector<Shape>& shapes) const override;
};

// An open line without thickness, solid from both sides. Two of them do not collide.
class EdgeCollider final : public PathCollider {
    bool AddShapes(std::vector<Shape>& shapes) const override;
};

}  // namespace tumbleyard
