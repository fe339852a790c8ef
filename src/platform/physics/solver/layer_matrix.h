/*
 * Keeps a mask of ignored layers for each layer and writes every change in both directions, so the
 * order of a pair does not matter.
 */
#pragma once

#include <array>

#include "platform/scene/layers.h"

namespace tumbleyard {

// Which layers meet which; at first, all.
class LayerMatrix {
public:
    bool Collide(int first, int second) const { return !_ignored.at(first).Has(second); }
    void Set(int first, int second, bool collide) {
        SetOneWay(first, second, collide);
        SetOneWay(second, first, collide);
    }

private:
    // Ignoring layer 3 turns 0b0001 into 0b1001; colliding again clears that bit.
    void SetOneWay(int layer, int other, bool collide) {
        uint32_t& bits = _ignored.at(layer).bits;
        bits = collide ? bits & ~(1u << other) : bits | (1u << other);
    }

    std::array<LayerMask, kLayerCount> _ignored;
};

}  // namespace tumbleyard
