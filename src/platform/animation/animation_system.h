#pragma once

#include <vector>

#include "platform/scene/tracked.h"

namespace tumbleyard {

class ClipDriver;
class RigStep;
class TypeRegistry;
class World;

// Runs the enabled clip drivers in each frame's animation phase, and the steps of the rigs in its IK phase.
class AnimationSystem : public Tracked {
public:
    explicit AnimationSystem(World& world);
    static void RegisterTypes(TypeRegistry& types);

    void Add(ClipDriver& driver) { _drivers.push_back(&driver); }
    void Remove(ClipDriver& driver);
    void Add(RigStep& step);
    void Remove(RigStep& step);

private:
    struct RankedStep {
        int rank;
        RigStep* step;
    };

    void Animate();
    void AdjustRigs();

    // Game code runs during a pass, so a driver that leaves leaves a gap until the pass is over.
    std::vector<ClipDriver*> _drivers;
    std::vector<RankedStep> _steps;
};

}  // namespace tumbleyard
