#pragma once

#include "toolkit/animations/d_animation.h"

namespace tumbleyard::Nox {

// Scales its target evenly to `to`.
class ScaleAnimation : public DAnimation {
private:
    Tween CreateTween() override;
};

// Swells its target by `to` and lets it ring back.
//
// Fields: vibratio (swings a second, 10), elasity (from 0 to 1, how far it swings the other way, 1).
class PunchAnimation : public DAnimation {
public:
    void Describe(Fields& fields) override;

private:
    Tween CreateTween() override;

    int _vibratio = 10;
    float _elasity = 1;
    std::optional<Vec2> _originalScale;
    Tween _lastPunch;
};

}  // namespace tumbleyard::Nox
