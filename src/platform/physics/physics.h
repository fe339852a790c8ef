#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/collider.h"

namespace tumbleyard {

class Simulation;
class TypeRegistry;

// Which colliders a query meets. A LayerMask converts to it. By default: triggers too, on every layer but number 2.
struct QueryFilter {
    enum class Triggers { Include, Skip };
    static constexpr LayerMask kDefaultLayers{~LayerMask::Of({2}).bits};

    constexpr QueryFilter(LayerMask mask = kDefaultLayers, Triggers which = Triggers::Include)
        : layers(mask), triggers(which) {}

    LayerMask layers;
    Triggers triggers;
};

// Where a cast met a collider. One that starts inside has distance 0 and a normal against its direction.
struct Hit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The system that steps the bodies, and answers questions about colliders where their objects are now.
//
// Its section of project.yaml, `physics`: gravity, velocityIterations, positionIterations, and ignore, which maps a
// layer to the layers that it does not meet.
class Physics : public Tracked {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics() override;
    static void RegisterTypes(TypeRegistry& types);

    Vec2 Gravity() const;
    bool LayersCollide(int first, int second) const;
    void SetLayersCollide(int first, int second, bool collide);

    // Casts fill the front of `buffer` with the nearest hits, one for each collider, and return that part. The
    // direction may have any length; zero tests only the starting place.
    std::span<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, std::span<Hit> buffer, QueryFilter filter = {});
    std::optional<Hit> RaycastFirst(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {});
    std::span<Hit> BoxCast(Vec2 centre, Vec2 size, float angle, Vec2 direction, float distance, std::span<Hit> buffer,
                           QueryFilter filter = {});
    std::span<Hit> CircleCast(Vec2 centre, float radius, Vec2 direction, float distance, std::span<Hit> buffer,
                              QueryFilter filter = {});
    // A ray from the camera: the colliders at a point, lowest z first (that is the distance), then newest first.
    std::span<Hit> PointCast(Vec2 point, std::span<Hit> buffer, QueryFilter filter = {});

    // Overlaps replace the contents of `found`, nearest to the centre first. Do not keep it past the frame.
    void OverlapCircle(Vec2 centre, float radius, std::vector<Collider*>& found, QueryFilter filter = {});
    void OverlapBox(Vec2 centre, Vec2 size, float angle, std::vector<Collider*>& found, QueryFilter filter = {});
    bool AnyInBox(Vec2 centre, Vec2 size, float angle, QueryFilter filter = {});

    // For a crowd of short rays in one area, such as a cloud of particles casts each frame: Gather looks for the
    // colliders there once, and RaycastGathered then answers as Raycast would for any ray inside the area. What was
    // gathered holds until the next Gather, and only while no collider changes.
    void Gather(const Rect& area, QueryFilter filter);
    std::span<Hit> RaycastGathered(Vec2 origin, Vec2 direction, float distance, std::span<Hit> buffer);

    // Processor time spent inside Box2D's step since the start.
    double SolverSeconds() const;

private:
    friend class Simulation;
    struct Candidate;
    struct Gathered;

    void Sweep(const Shape& shape, Vec2 direction, float distance, QueryFilter filter);
    void Overlap(const Shape& shape, Vec2 centre, std::vector<Collider*>& found, QueryFilter filter);
    void Keep(const Candidate& candidate);
    void SortCandidates();
    std::span<Hit> Report(std::span<Hit> buffer);

    std::unique_ptr<Simulation> _simulation;
    std::vector<Candidate> _candidates;
    std::vector<Gathered> _gathered;
};

}  // namespace tumbleyard
