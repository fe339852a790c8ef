#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/math.h"

namespace tumbleyard {

// A seeded source of uniform random numbers that draws the same sequence on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : _state(seed) {}

    uint64_t Bits();
    // From 0 to 1 and from `low` to `high`, both ends included.
    float Value();
    float Range(float low, float high);
    // From `low` up to but without `high`; `low` when there is nothing between them.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();

    // A position in a list; throws for an empty one.
    size_t Index(size_t count);
    template <class List>
    auto& Pick(List& list) {
        return list[Index(list.size())];
    }
    template <class List>
    void Shuffle(List& list) {
        for (size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    uint64_t _state;
};

}  // namespace tumbleyard
