#pragma once

#include <optional>
#include <span>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tumbleyard {

class DrawList;
class Fields;
class Sprite;

// How a line looks from its first point to its last.
//
// Fields: width (0.1) and color; endWidth and endColor (the same when left out); sprite (laid along the line from left
// to right; without one the line is plain, with smooth edges and round ends); tiled (repeat the sprite, keeping its
// proportions, instead of stretching it).
struct StrokeStyle {
    void Describe(Fields& fields);
    float MaxWidth() const { return glm::max(width, endWidth.value_or(0)); }

    float width = 0.1f;
    std::optional<float> endWidth;
    Color color;
    std::optional<Color> endColor;
    const Sprite* sprite = nullptr;
    bool tiled = false;
};

// Adds a line through the points. To close it, repeat the first at the end.
void AddStroke(DrawList& list, std::span<const Vec2> points, const StrokeStyle& style);

}  // namespace tumbleyard
