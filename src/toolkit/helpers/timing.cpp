/*
 * Small helpers for delayed calls, easing and acting every few frames.
 */
#include "toolkit/helpers/timing.h"

#include <stdexcept>

namespace tumbleyard::Nox::GameplaySugar {

Tween AfterCall(TweenOwner owner, float delay, std::function<void()> action) {
    // Only an exact 0 skips the tween; a negative delay still goes to DelayedCall.
    if (delay != 0) return DelayedCall(owner, delay, std::move(action));
    action();
    return {};
}

Tween SineEase(const Tween& tween) {
    return tween.SetEase(Ease::InOutSine);
}

bool IsTimeCountAppropriate(const Clock& clock, int frames) {
    // A remainder by 0 is undefined, so it is refused first. Frame 0 passes for every other
    // interval.
    if (frames == 0) throw std::invalid_argument("A frame interval cannot be 0");
    return static_cast<int64_t>(clock.Frame()) % frames == 0;
}

}  // namespace tumbleyard::Nox::GameplaySugar
