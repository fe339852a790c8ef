/*
 * Tests boxes that turn only about z for overlap, first by depth and then by separating axes in
 * the plane. OverlapVolumes runs that test on each enabled volume of a world.
 */
#include "platform/physics/box_volume.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void BoxVolume::Describe(Fields& fields) {
    fields.Optional("centre", _centre);
    fields.Optional("size", _size);
}

bool BoxVolume::Overlaps(Vec3 centre, Vec3 size, float angle) const {
    const Object& object = GetObject();
    // Depth is taken unscaled: depths of 1 and 3 overlap while the centres are at most 2 apart.
    if (std::abs(object.Position3().z + _centre.z - centre.z) > (_size.z + size.z) / 2) return false;

    const Affine& place = object.WorldMatrix();
    const Vec2 apart = place.Point(Vec2(_centre)) - Vec2(centre);
    const std::array sides{place.x * _size.x, place.y * _size.y, DirectionOf(angle) * size.x,
                           DirectionOf(angle + 90) * size.y};
    for (const Vec2& along : sides) {
        float reach = 0;
        for (const Vec2& side : sides) reach += std::abs(Cross(along, side)) / 2;
        // Both sides of the comparison grow with the length of `along`, so it needs no
        // normalising. Boxes that just touch count as overlapping.
        if (std::abs(Cross(along, apart)) > reach) return false;
    }
    return true;
}

std::vector<BoxVolume*> OverlapVolumes(const World& world, Vec3 centre, Vec3 size, float angle) {
    std::vector<BoxVolume*> found = world.FindAll<BoxVolume>();
    std::erase_if(
        found, [&](const BoxVolume* volume) { return !volume->IsEnabled() || !volume->Overlaps(centre, size, angle); });
    return found;
}

}  // namespace tumbleyard
