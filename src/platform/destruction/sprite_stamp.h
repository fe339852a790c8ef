#pragma once

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace tumbleyard {

class Sprite;

// What a stamp does to the pixels under it. A wound is painted, and its middle is cut out.
enum class StampPaint { Cut, Paint, Wound };

// A mark to be made on destructible sprites, placed and sized in the world.
struct SpriteStamp {
    Vec2 position;
    Vec2 size{0.2f, 0.2f};
    float angle = 0;
    // Only its opacity counts. None is a disc.
    const Sprite* shape = nullptr;
    StampPaint paint = StampPaint::Cut;
    // The paint; its opacity is the strength of the coat. Not used by a cut.
    Color color;
};

}  // namespace tumbleyard
