/*
 * Adds the flow's content assets and scene components to the type registry. LevelMeta and Reloader
 * are neither, so they are not in the list.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/flow/level_set_up.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/reload_buttons.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/shell/flow/tutorial_system.h"

namespace tumbleyard::Sandbox {

void RegisterFlowTypes(TypeRegistry& types) {
    types.Add<LevelConfig, LevelList, LevelSetUp, LocationLoader, RestartButton, ReviveSystem, SceneLoader,
              TutorialSystem>();
}

}  // namespace tumbleyard::Sandbox
