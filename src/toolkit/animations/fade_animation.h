#pragma once

#include "toolkit/animations/d_animation.h"

namespace tumbleyard::Nox {

// Fades its target's sprite, canvas group or UI graphics to the opacity `to`.
class FadeAnimation : public DAnimation {
private:
    Tween CreateTween() override;
    Tween FadeGraphics();
};

// Keeps its object's UI graphics out of a FadeAnimation above it.
class AvoidChildrenFade : public Component {};

}  // namespace tumbleyard::Nox
