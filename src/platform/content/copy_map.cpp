/*
 * Matches the objects and components of a tree with their copies, then copies the described
 * fields, leading references through those pairs.
 */
#include "platform/content/copy_map.h"

#include <algorithm>

#include "platform/content/fields.h"

namespace tumbleyard {

void CopyMap::PairComponents(Component& original, Component& copy) {
    Pair(original, copy);
    _components.emplace_back(&original, &copy);
}

void CopyMap::CopyFields() {
    // CopyOf's binary search needs this order, and the first CopyRecord may already look up a
    // pair.
    std::sort(_byOriginal.begin(), _byOriginal.end());
    for (const auto& [original, copy] : _components) {
        CopyRecord(*copy, *original, *this);
        copy->SetEnabled(original->IsEnabled());
    }
}

Tracked* CopyMap::CopyOf(const Tracked* original) const {
    const auto found = std::partition_point(_byOriginal.begin(), _byOriginal.end(),
                                            [&](const auto& pair) { return std::less()(pair.first, original); });
    return found != _byOriginal.end() && found->first == original ? found->second : nullptr;
}

}  // namespace tumbleyard
