#include "platform/scene/clock.h"

#include <algorithm>
#include <stdexcept>

namespace tumbleyard {
namespace {

// After a longer frame the game slows down rather than piling up steps.
constexpr double kLongestFrame = 0.1;
// Keeps rounding from putting off a step that is due exactly now.
constexpr double kStepTolerance = 1e-7;

}  // namespace

void Clock::SetScale(float scale) {
    if (!(scale >= 0)) throw std::invalid_argument("The time scale must not be negative");
    _scale = scale;
}

float Clock::StepFraction() const {
    return static_cast<float>(std::clamp(_unstepped / _step, 0.0, 1.0));
}

void Clock::Advance(double realSeconds) {
    const double gameSeconds = _held ? 0 : std::min(realSeconds, kLongestFrame) * _scale;
    ++_frame;
    _realNow += realSeconds;
    _realDelta = static_cast<float>(realSeconds);
    _now += gameSeconds;
    _delta = static_cast<float>(gameSeconds);
    _unstepped += gameSeconds;
}

bool Clock::BeginStep() {
    _inStep = _unstepped + kStepTolerance >= _step;
    if (_inStep) _unstepped -= _step;
    return _inStep;
}

}  // namespace tumbleyard
