/*
 * Interpolates between sorted keys, using slopes worked out once in the constructor for the
 * rounded shapes. Evaluate finds the keys on both sides of a time and blends them according to the
 * shape.
 */
#include "platform/base/curve.h"

#include <algorithm>

namespace tumbleyard {
namespace {

float Gradient(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean is at most twice the gentler gradient, which keeps a cubic from overshooting.
float SlopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)), _slopes(_keys.size()), _shape(shape) {
    // Stable, so of two keys at the same time the one given later wins from that moment on.
    std::ranges::stable_sort(_keys, {}, &Key::time);
    if (_keys.size() < 3) return;

    const size_t last = _keys.size() - 1;
    const auto gradientAfter = [this](size_t key) { return Gradient(_keys[key], _keys[key + 1]); };
    for (size_t key = 1; key < last; ++key) _slopes[key] = SlopeBetween(gradientAfter(key - 1), gradientAfter(key));
    if (shape == Shape::Cyclic) _slopes[0] = _slopes[last] = SlopeBetween(gradientAfter(last - 1), gradientAfter(0));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span divided by below is above
    // zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == _keys.end() || _shape == Shape::Step) return from.value;

    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    if (_shape == Shape::Linear) return from.value + rise * t;

    const auto slope = _slopes.begin() + (next - _keys.begin());
    // For smooth keys (0, 0), (1, 1) and (2, 4) the middle slope is 1.5. At time 0.5 the eased
    // rise gives 0.5 and the bend -0.1875, so the result is 0.3125.
    const float bend = (slope[-1] * (1 - t) - slope[0] * t) * span * t * (1 - t);
    return from.value + rise * t * t * (3 - 2 * t) + bend;
}

}  // namespace tumbleyard
