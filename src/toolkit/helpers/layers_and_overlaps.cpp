/*
 * Turns a mask into a layer number, puts an object and all its descendants on one layer, and
 * queries the world for the volumes within a box.
 */
#include "toolkit/helpers/layers_and_overlaps.h"

#include <bit>

#include "platform/physics/box_volume.h"

namespace tumbleyard::Nox::GameplaySugar {

int ToLayer(LayerMask mask) {
    // Layers 3 and 5 make bits 40, whose width is 6, giving 5. An empty mask has width 0, giving
    // -1.
    return mask.Has(kLayerCount - 1) ? -1 : static_cast<int>(std::bit_width(mask.bits)) - 1;
}

void SetLayerRecursively(Object* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (Object* child : object->Children()) SetLayerRecursively(child, layer);
}

std::vector<BoxVolume*> GetOverlaps(const BoxVolume& box) {
    const Object& object = box.GetObject();
    return OverlapVolumes(box.GetWorld(), object.Position3() + box.Centre(),
                          box.Size() * std::abs(object.LocalScale().x), object.Rotation());
}

}  // namespace tumbleyard::Nox::GameplaySugar
