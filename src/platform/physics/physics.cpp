/*
 * Answers casts and overlap tests against the solver's fixtures. Queries run through Sweep, which
 * brings the simulation up to date, searches it and passes impacts to Keep, leaving one candidate
 * for each collider; Report or Overlap then sorts these and hands them out. Gather and
 * RaycastGathered split that work, so that many rays can share one search. The candidate list is a
 * member reused by each query, so two queries must not run at the same time on one Physics.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/content/type_registry.h"
#include "platform/physics/box_volume.h"
#include "platform/physics/colliders.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/solver/simulation.h"

namespace tumbleyard {
namespace {

// What a cast without a limit covers; much more would cost precision.
constexpr float kFarthest = 2000;
// Rays no longer than this are tested as a point, since the solver's ray search needs a length
// above zero.
constexpr float kShortest = 1e-3f;

// Builds the box around the origin, then maps its axes to the directions angle and angle + 90 and
// moves it to the centre. At 90 degrees a box of size {4, 2} stands upright, with its longer side
// vertical.
Shape BoxAt(Vec2 centre, Vec2 size, float angle) {
    return Shape::Box(Rect::Around({}, size)).Mapped({DirectionOf(angle), DirectionOf(angle + 90), centre});
}

bool Passes(b2Fixture& fixture, QueryFilter filter) {
    return filter.layers.Has(ColliderLink::Of(fixture).Layer()) &&
           !(fixture.IsSensor() && filter.triggers == QueryFilter::Triggers::Skip);
}

}  // namespace

// The link identifies the collider, which may own several fixtures; impact is the nearest one
// found so far.
struct Physics::Candidate {
    ColliderLink* link;
    Impact impact;
};

// A bare pointer and a copy of the bounds, both taken during Gather. Changing or removing the
// collider leaves them stale.
struct Physics::Gathered {
    b2Fixture* fixture;
    b2AABB bounds;
};

Physics::Physics(World& world) : _simulation(std::make_unique<Simulation>(world)) {}
// Defined here because the header only declares Simulation, Candidate and Gathered, and destroying
// the members needs their full types.
Physics::~Physics() = default;

void Physics::RegisterTypes(TypeRegistry& types) {
    types.Add<Rigidbody, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, EdgeCollider, CollisionGroup,
              HingeJoint, SliderJoint, WheelJoint, FixedJoint, SpringJoint, BoxVolume>();
}

Vec2 Physics::Gravity() const {
    return FromSolver(_simulation->Solver().GetGravity());
}

bool Physics::LayersCollide(int first, int second) const {
    return _simulation->Layers().Collide(first, second);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    _simulation->SetLayersCollide(first, second, collide);
}

double Physics::SolverSeconds() const {
    return _simulation->SolverSeconds();
}

std::span<Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::span<Hit> buffer,
                                QueryFilter filter) {
    // Sweep recognises a single point with radius 0 as a ray.
    return CircleCast(origin, 0, direction, distance, buffer, filter);
}

std::optional<Hit> Physics::RaycastFirst(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) {
    Hit hit;
    // Report sorts before it fills the buffer, so the single slot receives the nearest hit and not
    // just the first one found.
    return Raycast(origin, direction, distance, {&hit, 1}, filter).empty() ? std::nullopt : std::optional(hit);
}

std::span<Hit> Physics::BoxCast(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance,
                                std::span<Hit> buffer, QueryFilter filter) {
    Sweep(BoxAt(centre, size, angle), direction, distance, filter);
    return Report(buffer);
}

std::span<Hit> Physics::CircleCast(Vec2 centre, float radius, Vec2 direction, float distance, std::span<Hit> buffer,
                                   QueryFilter filter) {
    Sweep(Shape::Circle(centre, radius), direction, distance, filter);
    return Report(buffer);
}

std::span<Hit> Physics::PointCast(Vec2 point, std::span<Hit> buffer, QueryFilter filter) {
    Sweep(Shape::Circle(point, 0), {}, 0, filter);
    // Replaces the distance between Sweep and Report, because Report both sorts by it and copies
    // it into the hits.
    for (Candidate& candidate : _candidates)
        candidate.impact.distance = candidate.link->Owner().GetObject().Position3().z;
    return Report(buffer);
}

void Physics::OverlapCircle(Vec2 centre, float radius, std::vector<Collider*>& found, QueryFilter filter) {
    Overlap(Shape::Circle(centre, radius), centre, found, filter);
}

void Physics::OverlapBox(Vec2 centre, Vec2 size, float angle, std::vector<Collider*>& found, QueryFilter filter) {
    Overlap(BoxAt(centre, size, angle), centre, found, filter);
}

bool Physics::AnyInBox(Vec2 centre, Vec2 size, float angle, QueryFilter filter) {
    Sweep(BoxAt(centre, size, angle), {}, 0, filter);
    // Order does not matter here, so sorting is skipped.
    return !_candidates.empty();
}

void Physics::Overlap(const Shape& shape, Vec2 centre, std::vector<Collider*>& found, QueryFilter filter) {
    Sweep(shape, {}, 0, filter);
    // A sweep of no length gives no useful ranking, so the gap from the centre to each collider's
    // closest point takes the place of the distance before sorting.
    for (Candidate& candidate : _candidates)
        candidate.impact.distance = Distance(centre, candidate.link->Owner().ClosestPoint(centre));
    SortCandidates();
    // Runs after a refused query too, so the caller never sees results left from an earlier call.
    found.clear();
    for (const Candidate& candidate : _candidates) found.push_back(&candidate.link->Owner());
}

void Physics::Sweep(const Shape& shape, Vec2 direction, float distance, QueryFilter filter) {
    // Cleared before the checks, so a refused query yields nothing instead of the previous query's
    // candidates.
    _candidates.clear();
    const std::span<const Vec2> points = shape.Points();
    // The distance is tested for NaN alone, because infinity is the legal kNoLimit and is cut down
    // below.
    if (!std::all_of(points.begin(), points.end(), IsSane) || !IsSane(direction) || !IsSane({shape.radius, 0}) ||
        std::isnan(distance))
        return Log::Error("Refused a physics query with a number that is not finite");
    _simulation->Sync();
    direction = Normalized(direction);
    // Infinity becomes 2000 and -5 becomes 0. A zero direction stays zero when normalised and also
    // forces 0, which leaves a test of the starting place.
    distance = direction == Vec2{} ? 0 : Clamp(distance, 0, kFarthest);

    const Vec2 from = points.front(), to = from + direction * distance;
    // A moving circle or box, or a ray of at most 0.001 units, takes the CastShape path.
    const bool isRay = shape.count == 1 && shape.radius == 0 && Distance(from, to) > kShortest;
    auto search = SearchFixtures(_simulation->Solver(), [&](b2Fixture& fixture) {
        if (!Passes(fixture, filter)) return;
        const std::optional<Impact> impact =
            isRay ? CastRay(from, direction, distance, fixture) : CastShape(shape, direction, distance, fixture);
        if (impact) Keep({&ColliderLink::Of(fixture), *impact});
    });
    // The search along a line visits far fewer fixtures than one in bounds would, as the bounding
    // box of a long slanting ray covers a huge area.
    if (isRay) {
        search.AlongLine(from, to);
    } else {
        search.InBounds(SweptBounds(shape, direction * distance));
    }
}

void Physics::Gather(const Rect& area, QueryFilter filter) {
    _gathered.clear();
    if (!IsSane(area.min) || !IsSane(area.max))
        return Log::Error("Refused a physics query with a number that is not finite");
    _simulation->Sync();
    auto search = SearchFixtures(_simulation->Solver(), [&](b2Fixture& fixture) {
        // The filter is applied here once and for all, which is why RaycastGathered takes none.
        if (Passes(fixture, filter)) _gathered.push_back({&fixture, fixture.GetAABB(0)});
    });
    search.InBounds({ToSolver(area.min), ToSolver(area.max)});
}

// Does not bring the simulation up to date; it relies on Gather having done so. It writes to the
// shared candidates but leaves the gathered list alone, so other casts may come between two of
// these.
std::span<Hit> Physics::RaycastGathered(Vec2 origin, Vec2 direction, float distance, std::span<Hit> buffer) {
    _candidates.clear();
    if (!IsSane(origin) || !IsSane(direction) || std::isnan(distance)) {
        Log::Error("Refused a physics query with a number that is not finite");
        return {};
    }
    direction = Normalized(direction);
    // The same rules as in Sweep; change both together, or gathered rays stop matching Raycast.
    distance = direction == Vec2{} ? 0 : Clamp(distance, 0, kFarthest);
    const Vec2 to = origin + direction * distance;
    const bool isRay = Distance(origin, to) > kShortest;
    const Shape point = Shape::Circle(origin, 0);
    const b2AABB reach = SweptBounds(point, to - origin);
    for (const auto& [fixture, bounds] : _gathered) {
        // A cheap comparison of boxes spares most distant fixtures the exact cast, which matters
        // as every ray walks the whole gathered list.
        if (!b2TestOverlap(bounds, reach)) continue;
        const std::optional<Impact> impact =
            isRay ? CastRay(origin, direction, distance, *fixture) : CastShape(point, direction, distance, *fixture);
        if (impact) Keep({&ColliderLink::Of(*fixture), *impact});
    }
    return Report(buffer);
}

// Several fixtures of one collider merge into the nearest impact: hits at 3 and then 2 leave 2,
// and an equal distance keeps the earlier one. The search is linear, so the cost grows with the
// number of colliders met.
void Physics::Keep(const Candidate& candidate) {
    const auto known = std::find_if(_candidates.begin(), _candidates.end(),
                                    [&](const Candidate& other) { return other.link == candidate.link; });
    if (known == _candidates.end()) {
        _candidates.push_back(candidate);
    } else if (candidate.impact.distance < known->impact.distance) {
        *known = candidate;
    }
}

void Physics::SortCandidates() {
    std::sort(_candidates.begin(), _candidates.end(), [](const Candidate& a, const Candidate& b) {
        // The serials are crossed over on purpose: distances sort upwards but ties sort by serial
        // downwards. At equal distance serial 9 comes before serial 7. std::sort alone would leave
        // the order of ties open.
        return std::pair(a.impact.distance, b.link->Serial()) < std::pair(b.impact.distance, a.link->Serial());
    });
}

std::span<Hit> Physics::Report(std::span<Hit> buffer) {
    SortCandidates();
    // Cutting after the sort keeps the nearest: five candidates and room for three give the first
    // three. An empty buffer gives an empty result. The returned span points into the caller's
    // buffer, whose remaining entries are untouched.
    const std::span<Hit> hits = buffer.first(std::min(buffer.size(), _candidates.size()));
    for (size_t i = 0; i < hits.size(); ++i) {
        const auto& [link, impact] = _candidates[i];
        hits[i] = {link->Owner(), impact.point, impact.normal, impact.distance};
    }
    return hits;
}

}  // namespace tumbleyard
