/*
 * Gives each kind of collider its fields and its AddShapes, which turns those fields into solver
 * shapes in the object's frame. Shapes that are not sound are left out, and the result tells
 * whether the collider has a usable shape. Setters call Reshape only when a value really changes.
 */
#include "platform/physics/colliders.h"

#include "platform/content/fields.h"
#include "platform/physics/shape.h"
#include "platform/render/shapes/polygon_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard {
namespace {

bool AddIfSound(const Shape& shape, std::vector<Shape>& shapes) {
    if (shape.IsSound()) shapes.push_back(shape);
    return shape.IsSound();
}

}  // namespace

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
    fields.Check("size", !_size || (_size->x > 0 && _size->y > 0), "must be positive");
}

void BoxCollider::SetSize(Vec2 size) {
    // A size that was left out differs from any given one, so the first call reshapes even if the
    // numbers equal the fitted box.
    if (std::exchange(_size, size) != size) Reshape();
}

Rect BoxCollider::Area() const {
    // An explicit size wins; the sprite is looked up only without one.
    const SpriteRenderer* picture = _size ? nullptr : GetObject().Find<SpriteRenderer>();
    if (!picture || !picture->GetSprite()) return Rect::Around({}, _size.value_or(Vec2{1}));
    const Vec2 flip{picture->FlipX() ? -1 : 1, picture->FlipY() ? -1 : 1};
    // A flip moves the centre but keeps the size: a painted centre at (0.2, 0) goes to (-0.2, 0)
    // under FlipX.
    return Rect::Around(picture->PaintedArea().Centre() * flip, picture->PaintedArea().Size());
}

bool BoxCollider::AddShapes(std::vector<Shape>& shapes) const {
    return AddIfSound(Shape::Box(Area()), shapes);
}

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Check("radius", _radius > 0, "must be positive");
}

void CircleCollider::SetRadius(float radius) {
    if (std::exchange(_radius, radius) != radius) Reshape();
}

bool CircleCollider::AddShapes(std::vector<Shape>& shapes) const {
    // SetRadius takes any number, so the radius is tested again here.
    return _radius > 0 && AddIfSound(Shape::Circle({}, _radius), shapes);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", _size);
    fields.Check("size", _size.x > 0 && _size.y > 0, "must be positive");
}

bool CapsuleCollider::AddShapes(std::vector<Shape>& shapes) const {
    // For the size 0.5 by 1 the radius is 0.25, the ends lie at (0, 0.25) and (0, -0.25), and the
    // middle is 0.48 wide and 0.5 high.
    const float radius = std::min(_size.x, _size.y) / 2;
    const Vec2 end = _size / 2.f - radius;
    // The middle gives way by the skin that Box2D adds to polygons, so that it is flush with the ends.
    const float width = 2 * std::max(radius - 0.01f, radius / 2);
    const Vec2 middle = _size.x > _size.y ? Vec2{2 * end.x, width} : Vec2{width, 2 * end.y};
    // The first circle goes in only along with the middle. In a square size both ends fall on the
    // centre, where the second circle alone makes the disc.
    if (AddIfSound(Shape::Box(Rect::Around({}, middle)), shapes)) AddIfSound(Shape::Circle(-end, radius), shapes);
    return AddIfSound(Shape::Circle(end, radius), shapes);
}

void PathCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("points", _points);
}

bool PolygonCollider::AddShapes(std::vector<Shape>& shapes) const {
    // The collider's own points win over the renderer's.
    const PolygonRenderer* picture = Points().empty() ? GetObject().Find<PolygonRenderer>() : nullptr;
    return SplitIntoConvex(picture ? picture->Points() : Points(), shapes);
}

bool EdgeCollider::AddShapes(std::vector<Shape>& shapes) const {
    // Each pair of neighbours makes one line, so fewer than two points make none.
    for (size_t i = 1; i < Points().size(); ++i) AddIfSound(Shape::Line(Points()[i - 1], Points()[i]), shapes);
    return !shapes.empty();
}

}  // namespace tumbleyard
