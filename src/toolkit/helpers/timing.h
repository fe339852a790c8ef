#pragma once

#include "platform/scene/clock.h"
#include "platform/scene/routine.h"
#include "platform/tween/tween.h"

// Delays, waits and frame counting.
namespace tumbleyard::Nox::GameplaySugar {

// Counts real time. A delay of exactly 0 runs the action before returning, and gives an empty handle.
Tween AfterCall(TweenOwner owner, float delay, std::function<void()> action);
// A wait of game time, for `co_await`.
using tumbleyard::Seconds;
Tween SineEase(const Tween& tween);
// True in every `frames`-th frame. Throws for 0.
bool IsTimeCountAppropriate(const Clock& clock, int frames);

}  // namespace tumbleyard::Nox::GameplaySugar
