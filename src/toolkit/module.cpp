/*
 * Registers the toolkit's animations and their duration data in one call; a new class that content
 * is to name has to join this list.
 */
#include "toolkit/module.h"

#include "platform/content/type_registry.h"
#include "toolkit/animations/duration_data.h"
#include "toolkit/animations/fade_animation.h"
#include "toolkit/animations/motion_animations.h"
#include "toolkit/animations/scale_animations.h"

namespace tumbleyard::Nox {

void RegisterTypes(TypeRegistry& types) {
    types.Add<AvoidChildrenFade, DurationData, FadeAnimation, JumpAnimation, MovementAnimation, PunchAnimation,
              RotateAnimation, ScaleAnimation>();
}

}  // namespace tumbleyard::Nox
