#pragma once

#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace tumbleyard {

class Component;

// Pairs the objects and components of a tree with those of its copy.
class CopyMap {
public:
    void Pair(const Tracked& original, Tracked& copy) { _byOriginal.emplace_back(&original, &copy); }
    void PairComponents(Component& original, Component& copy);
    // Gives each copied component its original's described fields. No pair may be added afterwards.
    void CopyFields();

    // A reference into the tree leads into the copy; any other stays as it is.
    template <class T>
    Ref<T> Remap(const Ref<T>& reference) const {
        Tracked* copy = CopyOf(AsTracked(reference.Get()));
        return copy ? Ref<T>(dynamic_cast<T*>(copy)) : reference;
    }

private:
    Tracked* CopyOf(const Tracked* original) const;

    std::vector<std::pair<const Tracked*, Tracked*>> _byOriginal;
    std::vector<std::pair<Component*, Component*>> _components;
};

}  // namespace tumbleyard
