/*
 * Adds the fall levels' types, the goal and score visualisers among them, to the type registry
 * passed in. The three calls only name the types, and a new one has to join a list to be
 * registered.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/fall/camera_hard_fall_effect.h"
#include "sandbox/shell/fall/fall_body_mover.h"
#include "sandbox/shell/fall/fall_counters.h"
#include "sandbox/shell/fall/fall_course.h"
#include "sandbox/shell/fall/fall_end_level_menu.h"
#include "sandbox/shell/fall/fall_visualisers.h"

namespace tumbleyard::Sandbox {

void RegisterFallTypes(TypeRegistry& types) {
    types.Add<FallLevelCreator, FallLevelFinish, FallLevelGoalCounter, FallScoreCounter>();
    types.Add<BoneCrashing, FallBodyMover, CameraHardFallEffect>();
    types.Add<FallEndLevelMenu, FallLevelGoalVisualiser, FallScoreVisualiser>();
}

}  // namespace tumbleyard::Sandbox
