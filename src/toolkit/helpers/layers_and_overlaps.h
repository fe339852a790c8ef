#pragma once

#include <vector>

#include "platform/scene/layers.h"

namespace tumbleyard {
class BoxVolume;
class Object;
}  // namespace tumbleyard

// Layers, and what a box overlaps.
namespace tumbleyard::Nox::GameplaySugar {

// The highest layer of the mask; -1 when it is empty or holds layer 31.
int ToLayer(LayerMask mask);
// Does nothing for a missing object.
void SetLayerRecursively(Object* object, int layer);
// The box is scaled by its object's x scale on every axis.
std::vector<BoxVolume*> GetOverlaps(const BoxVolume& box);

}  // namespace tumbleyard::Nox::GameplaySugar
