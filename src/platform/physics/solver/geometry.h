#pragma once

#include <box2d/box2d.h>

#include <optional>

#include "platform/physics/shape.h"

// Our shapes in Box2D's terms, and measurements between them.
namespace tumbleyard {

inline b2Vec2 ToSolver(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromSolver(b2Vec2 v) {
    return {v.x, v.y};
}

b2Shape::Type SolverType(const Shape& shape);
// Fills a Box2D shape of the matching type from a sound shape.
void WriteShape(const Shape& shape, b2Shape& target);
b2Fixture* CreateFixture(b2Body& body, const Shape& shape, b2FixtureDef definition);

// False for a number that would overflow inside the solver, or is none.
inline bool IsSane(Vec2 v) {
    constexpr float kLargest = 1e9f;
    return std::abs(v.x) < kLargest && std::abs(v.y) < kLargest;
}
// Puts the body there, has its contacts looked for again, and wakes what it may have carried.
void Teleport(b2Body& body, b2Vec2 position, float radians);

// How far a shape in the world is from a target.
struct Gap {
    float distance;
    Vec2 pointOnTarget;
    // From the target towards the shape; zero when they overlap.
    Vec2 direction;
};
Gap MeasureGap(const Shape& shape, const b2Fixture& target);
Gap MeasureGap(const Shape& shape, const Shape& target);

// Where a moving shape first meets a fixture. One that starts inside meets it at once, head on.
struct Impact {
    float distance;
    Vec2 point;
    Vec2 normal;
};
std::optional<Impact> CastRay(Vec2 origin, Vec2 direction, float distance, const b2Fixture& fixture);
std::optional<Impact> CastShape(const Shape& shape, Vec2 direction, float distance, const b2Fixture& fixture);

b2AABB SweptBounds(const Shape& shape, Vec2 travel = {});

// Hands the fixtures that Box2D's broad phase turns up to a function.
template <class Visit>
struct FixtureSearch {
    void InBounds(const b2AABB& bounds) { broadPhase.Query(this, bounds); }
    void AlongLine(Vec2 from, Vec2 to) { broadPhase.RayCast(this, {ToSolver(from), ToSolver(to), 1}); }

    bool QueryCallback(int32 proxy) {
        visit(*static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxy))->fixture);
        return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        QueryCallback(proxy);
        return input.maxFraction;
    }

    const b2BroadPhase& broadPhase;
    Visit visit;
};

template <class Visit>
FixtureSearch<Visit> SearchFixtures(const b2World& world, Visit visit) {
    return {world.GetContactManager().m_broadPhase, visit};
}

}  // namespace tumbleyard
