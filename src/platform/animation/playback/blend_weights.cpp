#include "platform/animation/playback/blend_weights.h"

#include <algorithm>

namespace tumbleyard {

void BlendWeights(std::span<const Vec2> points, Vec2 at, std::span<float> weights) {
    float total = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // A point's influence runs out on the way to whichever other point `at` has got furthest towards.
        float influence = 1;
        for (Vec2 other : points) {
            Vec2 way = other - points[i];
            if (SquaredLength(way) == 0) continue;
            influence = std::min(influence, Clamp01(1 - Dot(at - points[i], way) / SquaredLength(way)));
        }
        weights[i] = influence;
        total += influence;
    }
    for (float& weight : weights) weight /= total;
}

}  // namespace tumbleyard
