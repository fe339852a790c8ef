/*
 * Derives all its numbers from Bits, which advances one 64-bit state, so the order of calls
 * decides what each later call returns.
 */
#include "platform/base/random.h"

#include <stdexcept>

namespace tumbleyard {

// SplitMix64.
uint64_t RandomSource::Bits() {
    uint64_t z = _state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

float RandomSource::Value() {
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by their largest value lets 1 itself come up.
    return static_cast<float>(Bits() >> 40) / kLargest;
}

float RandomSource::Range(float low, float high) {
    return low + (high - low) * Value();
}

int RandomSource::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as the difference of two ints can overflow an int.
    return static_cast<int>(low + static_cast<int64_t>(Index(int64_t{high} - low)));
}

Vec2 RandomSource::InsideUnitCircle() {
    const Vec2 direction = DirectionOf(Range(0.f, 360.f));
    // The root spreads points evenly over the area; without it they would crowd at the centre.
    return direction * std::sqrt(Value());
}

size_t RandomSource::Index(size_t count) {
    if (count == 0) throw std::out_of_range("Cannot pick at random from an empty list");
    return Bits() % count;
}

}  // namespace tumbleyard
