#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {

// A box with depth that takes no part in the simulation and can only be asked what it overlaps.
//
// Fields: centre, size (1), both in the object's frame. Like everything else it turns only about z.
class BoxVolume final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 Centre() const { return _centre; }
    Vec3 Size() const { return _size; }
    // Against a box given in the world.
    bool Overlaps(Vec3 centre, Vec3 size, float angle) const;

private:
    Vec3 _centre;
    Vec3 _size{1};
};

// The active volumes that overlap a box. It searches the whole scene, so it is not for every frame.
std::vector<BoxVolume*> OverlapVolumes(const World& world, Vec3 centre, Vec3 size, float angle);

}  // namespace tumbleyard
