/*
 * Turns a layer's name into its index; the lowest match wins, and empty names never match.
 */
#include "platform/scene/layers.h"

namespace tumbleyard {

std::optional<int> LayerNames::Find(std::string_view name) const {
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (!name.empty() && _names[layer] == name) return layer;
    return std::nullopt;
}

}  // namespace tumbleyard
