#pragma once

#include <vector>

namespace tumbleyard {

// A number that changes along keyframes. Before the first key and after the last it holds their values.
//
// In content: a plain number, a map of time to value (`{0: 1, 0.2: 0.1, 1: 1}`, smooth), or such a map with a
// `shape` entry (`{shape: linear, 0: 0, 1: 1}`). A Describe that lists one includes platform/content/curve_field.h.
class Curve {
public:
    enum class Shape {
        Smooth,  // Rounded, never overshooting a key, and at rest at both ends.
        Cyclic,  // Smooth, but the end flows on into the start, for motion that repeats.
        Linear,
        Step,  // Holds each key's value until the next key.
    };

    struct Key {
        float time = 0;
        float value = 0;
        bool operator==(const Key&) const = default;
    };

    // Zero everywhere.
    Curve() = default;
    // The keys may come in any order; two at the same time make a jump.
    explicit Curve(std::vector<Key> keys, Shape shape = Shape::Smooth);
    static Curve Constant(float value) { return Curve({{0, value}}); }

    float Evaluate(float time) const;

    bool IsEmpty() const { return _keys.empty(); }
    const std::vector<Key>& Keys() const { return _keys; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
    Shape _shape = Shape::Smooth;
};

}  // namespace tumbleyard
