#include "platform/camera/framing.h"

#include <algorithm>

#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

// The natural logarithm of 100.
constexpr float kDecayPerDampingTime = 4.60517f;

// What remains of a gap that decays while the target steadily takes it from `before` to `after`.
float RemainingGap(float before, float after, float damping, float seconds) {
    if (damping <= 0) return 0;
    const float exponent = kDecayPerDampingTime * seconds / damping;
    if (exponent <= 0) return after;
    const float closed = -std::expm1(-exponent);
    return before * (1 - closed) + (after - before) * closed / exponent;
}

}  // namespace

void Framing::Describe(Fields& fields) {
    fields.Optional("screen", screen);
    fields.Optional("offset", offset);
    fields.Optional("damping", damping);
    fields.Optional("deadZone", deadZone);
    fields.Optional("softZone", softZone);
    fields.Check("damping", damping.x >= 0 && damping.y >= 0, "must not be negative");
    fields.Check("deadZone", deadZone.x >= 0 && deadZone.y >= 0, "must not be negative");
}

Vec2 Framing::Step(Vec2 camera, Vec2 target, Vec2 viewSize, float seconds) {
    const Vec2 ideal = Ideal(target, viewSize);
    if (!IsFinite(ideal)) return camera;
    const Vec2 slack = deadZone * viewSize * 0.5f;
    const auto gapTo = [&](Vec2 place) { return place - camera - glm::clamp(place - camera, -slack, slack); };
    const Vec2 before = gapTo(_lastIdeal.value_or(ideal));
    const Vec2 after = gapTo(ideal);
    _lastIdeal = ideal;

    for (int axis = 0; axis < 2; ++axis) {
        // A target that was outside the soft zone to begin with is approached, not jumped to.
        const float limit = std::max(softZone[axis] * viewSize[axis] * 0.5f - slack[axis], std::abs(before[axis]));
        camera[axis] +=
            after[axis] - Clamp(RemainingGap(before[axis], after[axis], damping[axis], seconds), -limit, limit);
    }
    return camera;
}

}  // namespace tumbleyard
