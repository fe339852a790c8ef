/*
 * Adds the win, loss and level-up components, and the reward cell that the level-up panel spawns,
 * to the type registry.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/results/level_up_panel.h"
#include "sandbox/shell/results/lose_window.h"
#include "sandbox/shell/results/win_window.h"

namespace tumbleyard::Sandbox {

void RegisterResultTypes(TypeRegistry& types) {
    types.Add<WinWindow, LevelUpPanel, RewardUI, LoseWindow>();
}

}  // namespace tumbleyard::Sandbox
