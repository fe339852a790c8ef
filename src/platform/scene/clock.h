#pragma once

#include <cstdint>

namespace tumbleyard {

// Game time, which follows the time scale, and real time, which does not. All in seconds.
class Clock {
public:
    double Now() const { return _now; }
    double RealNow() const { return _realNow; }
    // The game time that this frame covers, or the length of the step while a fixed step runs.
    float Delta() const { return _inStep ? FixedDelta() : _delta; }
    float RealDelta() const { return _realDelta; }
    uint64_t Frame() const { return _frame; }

    float Scale() const { return _scale; }
    // Takes effect with the next frame. Throws for a negative scale.
    void SetScale(float scale);
    // While held, game time stands still whatever the scale is; the scale itself is kept.
    void SetHeld(bool held) { _held = held; }
    bool IsHeld() const { return _held; }

    float FixedDelta() const { return static_cast<float>(_step); }
    bool InFixedStep() const { return _inStep; }
    // How far game time has run past the last fixed step, as a share of one step.
    float StepFraction() const;

private:
    friend class World;
    void Advance(double realSeconds);
    bool BeginStep();
    void EndStep() { _inStep = false; }

    double _now = 0;
    double _realNow = 0;
    double _step = 0.02;
    double _unstepped = 0;
    float _delta = 0;
    float _realDelta = 0;
    float _scale = 1;
    uint64_t _frame = 0;
    bool _held = false;
    bool _inStep = false;
};

}  // namespace tumbleyard
