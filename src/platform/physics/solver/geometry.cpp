/*
 * Translates corner-and-radius shapes into Box2D shapes and fixtures, and answers gap and cast
 * queries about them. The corner count picks the Box2D type, and filling a shape relies on the
 * target being of that type. Both gap queries end in Measure, and CastShape repeats the gap query
 * against a fixture as it advances.
 */
#include "platform/physics/solver/geometry.h"

#include <box2d/b2_distance.h>

namespace tumbleyard {
namespace {

constexpr float kTouchingGap = 1e-3f;
constexpr int kMaxAdvances = 32;

// b2PolygonShape::Set welds close corners and aborts when too few are left, so the polygon is filled in by hand.
void WritePolygon(const Shape& shape, b2PolygonShape& polygon) {
    polygon.m_count = static_cast<int32>(shape.count);
    Vec2 sum;
    for (size_t i = 0; i < shape.count; ++i) {
        const Vec2 side = glm::normalize(shape.points[(i + 1) % shape.count] - shape.points[i]);
        polygon.m_vertices[i] = ToSolver(shape.points[i]);
        // Turning a side clockwise points outward only when the corners run counter-clockwise: a
        // bottom side of (1, 0) gives (0, -1).
        polygon.m_normals[i] = {side.y, -side.x};
        sum += shape.points[i];
    }
    polygon.m_centroid = ToSolver(sum / static_cast<float>(shape.count));
}

template <class SolverShape>
b2Fixture* Create(b2Body& body, const Shape& shape, b2FixtureDef definition) {
    SolverShape solverShape;
    WriteShape(shape, solverShape);
    // Box2D clones the shape in CreateFixture, so a local one is enough.
    definition.shape = &solverShape;
    return body.CreateFixture(&definition);
}

using Corners = std::array<b2Vec2, Shape::kMaxCorners>;

// The proxy keeps a pointer to the corners, so the storage must outlive it.
b2DistanceProxy ProxyOf(const Shape& shape, Corners& storage) {
    for (size_t i = 0; i < shape.count; ++i) storage[i] = ToSolver(shape.points[i]);
    b2DistanceProxy proxy;
    proxy.Set(storage.data(), static_cast<int32>(shape.count), shape.radius);
    return proxy;
}

// Box2D measures without radii here, and both are taken off afterwards: cores 3 apart with radii 1
// and 0.5 leave a gap of 1.5. The target goes in as A, so the direction runs from it to the shape.
Gap Measure(const Shape& shape, const b2DistanceProxy& target, const b2Transform& targetPlace) {
    Corners corners;
    const b2DistanceInput input{target, ProxyOf(shape, corners), targetPlace, b2Transform({0, 0}, b2Rot(0)), false};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);

    const Vec2 direction = Normalized(FromSolver(output.pointB - output.pointA));
    const float distance = std::max(output.distance - target.m_radius - shape.radius, 0.f);
    const Vec2 point = FromSolver(output.pointA) + direction * std::min(target.m_radius, output.distance);
    return {distance, point, distance > 0 ? direction : Vec2{}};
}

}  // namespace

b2Shape::Type SolverType(const Shape& shape) {
    return shape.count == 1 ? b2Shape::e_circle : shape.count == 2 ? b2Shape::e_edge : b2Shape::e_polygon;
}

void WriteShape(const Shape& shape, b2Shape& target) {
    if (shape.count == 1) {
        static_cast<b2CircleShape&>(target).m_p = ToSolver(shape.points[0]);
        target.m_radius = shape.radius;
    } else if (shape.count == 2) {
        static_cast<b2EdgeShape&>(target).SetTwoSided(ToSolver(shape.points[0]), ToSolver(shape.points[1]));
    } else {
        WritePolygon(shape, static_cast<b2PolygonShape&>(target));
    }
}

b2Fixture* CreateFixture(b2Body& body, const Shape& shape, b2FixtureDef definition) {
    switch (SolverType(shape)) {
        case b2Shape::e_circle: return Create<b2CircleShape>(body, shape, definition);
        case b2Shape::e_edge: return Create<b2EdgeShape>(body, shape, definition);
        default: return Create<b2PolygonShape>(body, shape, definition);
    }
}

void Teleport(b2Body& body, b2Vec2 position, float radians) {
    body.SetTransform(position, radians);
    body.SetAwake(true);
    // Box2D drops outdated contacts only in its next step, so this list still names the bodies
    // touched at the old place.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

Gap MeasureGap(const Shape& shape, const b2Fixture& target) {
    b2DistanceProxy proxy;
    proxy.Set(target.GetShape(), 0);
    // The thin skin that Box2D gives polygons and lines is left out, so that answers match what content says.
    if (target.GetType() != b2Shape::e_circle) proxy.m_radius = 0;
    return Measure(shape, proxy, target.GetBody()->GetTransform());
}

Gap MeasureGap(const Shape& shape, const Shape& target) {
    Corners corners;
    return Measure(shape, ProxyOf(target, corners), b2Transform({0, 0}, b2Rot(0)));
}

std::optional<Impact> CastRay(Vec2 origin, Vec2 direction, float distance, const b2Fixture& fixture) {
    // Box2D's ray casts report no hit from inside a circle or polygon, so that case is answered
    // first.
    if (fixture.TestPoint(ToSolver(origin))) return Impact{0, origin, -direction};
    b2RayCastOutput output;
    if (!fixture.RayCast(&output, {ToSolver(origin), ToSolver(origin + direction * distance), 1}, 0)) return {};
    // A fraction of 0.25 on a distance of 8 gives 2, which is a true length only if the direction
    // has length 1.
    const float reached = output.fraction * distance;
    return Impact{reached, origin + direction * reached, FromSolver(output.normal)};
}

// Both shapes are convex, so the mover can always advance as far as the line that separates them.
std::optional<Impact> CastShape(const Shape& shape, Vec2 direction, float distance, const b2Fixture& fixture) {
    Vec2 normal = -direction;
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances && travelled <= distance; ++advance) {
        const Gap gap = MeasureGap(shape.Mapped({.origin = direction * travelled}), fixture);
        // The normal is the one from the previous measurement, because an overlap has no
        // direction. A shape that touches at the very start gets the reverse of its travel.
        if (gap.distance < kTouchingGap) return Impact{travelled, gap.pointOnTarget, normal};
        normal = gap.direction;
        const float approach = -Dot(normal, direction);
        // Moving along or away from the separating line can never end in a touch.
        if (approach <= 0) break;
        // Only motion along the normal closes the gap: a gap of 2 at an approach of 0.5 allows (2
        // - 0.0005) / 0.5 = 3.999. Stopping half a touching gap short avoids overlap, yet is near
        // enough to count as touching.
        travelled += (gap.distance - kTouchingGap / 2) / approach;
    }
    return {};
}

// Travel stretches only the sides it points to: a circle of radius 1 at the origin travelling (3,
// -2) gets bounds from (-1, -3) to (4, 1).
b2AABB SweptBounds(const Shape& shape, Vec2 travel) {
    Vec2 low = shape.points[0], high = low;
    for (Vec2 point : shape.Points()) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {ToSolver(low + glm::min(travel, Vec2{}) - shape.radius),
            ToSolver(high + glm::max(travel, Vec2{}) + shape.radius)};
}

}  // namespace tumbleyard
