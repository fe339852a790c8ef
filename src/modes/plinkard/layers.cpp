/*
 * Looks the layer up before touching the object, so an unknown name throws and leaves the object
 * on its old layer.
 */
#include "modes/plinkard/layers.h"

#include <stdexcept>

#include "platform/scene/world.h"

namespace tumbleyard::Plinkard {

void MoveToLayer(Object& object, std::string_view layerName) {
    const auto layer = object.GetWorld().Layers().Find(layerName);
    if (!layer) throw std::invalid_argument("There is no layer named " + std::string(layerName));
    object.SetLayer(*layer);
}

}  // namespace tumbleyard::Plinkard
