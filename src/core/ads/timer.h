#pragma once

#include <limits>

#include "platform/scene/clock.h"

namespace tumbleyard::Core {

// A countdown in real time, which counts as run out until it is first started.
class Timer {
public:
    Timer(const Clock& clock, float maxTime) : _maxTime(maxTime), _clock(clock) {}
    virtual ~Timer() = default;

    bool HasElapsed() const { return TimeLeft() <= 0; }
    virtual void StartTicking() { _startTime = _clock.RealNow(); }

protected:
    double TimeLeft() const { return _maxTime - (_clock.RealNow() - _startTime); }

    float _maxTime;

private:
    const Clock& _clock;
    double _startTime = std::numeric_limits<float>::lowest();
};

// A Timer whose next run can have another length.
class AdsTimer : public Timer {
public:
    AdsTimer(const Clock& clock, float maxTime) : Timer(clock, maxTime), _nextMaxTime(maxTime) {}

    void StartTicking() override {
        _maxTime = _nextMaxTime;
        Timer::StartTicking();
    }

    // Restarts at once when forced or when that ends the wait sooner.
    void SetNextMaxTime(float value, bool force) {
        _nextMaxTime = value;
        if (force || value < TimeLeft()) StartTicking();
    }

private:
    float _nextMaxTime;
};

}  // namespace tumbleyard::Core
