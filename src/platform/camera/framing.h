#pragma once

#include <optional>

#include "platform/base/math.h"

namespace tumbleyard {

class Fields;

// Where on the screen a camera keeps its target, and how lazily. Code may change the fields at any time.
class Framing {
public:
    void Describe(Fields& fields);

    // Where the camera is after `seconds` more of following, the same at any frame rate. `viewSize` is in units.
    Vec2 Step(Vec2 camera, Vec2 target, Vec2 viewSize, float seconds);
    // The place from which the target is framed exactly.
    Vec2 Ideal(Vec2 target, Vec2 viewSize) const { return target + offset + (0.5f - screen) * viewSize; }
    // The next step starts towards a new target, rather than after one that has moved.
    void ForgetTarget() { _lastIdeal.reset(); }

    // The target's place, as fractions of the screen from its bottom left.
    Vec2 screen{0.5f, 0.5f};
    // Added to the target's position, in units.
    Vec2 offset{0, 0};
    // For each axis, the seconds it takes to make up all but a hundredth of a gap; 0 follows rigidly.
    Vec2 damping{1, 1};
    // The box around that place, in fractions of the screen, within which the target moves without being followed.
    Vec2 deadZone{0, 0};
    // The box that a fast target does not leave, whatever the damping.
    Vec2 softZone{0.6f, 0.6f};

private:
    std::optional<Vec2> _lastIdeal;
};

}  // namespace tumbleyard
