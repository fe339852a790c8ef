/*
 * Makes the rule and zone components known to the type registry; LevelRule is not added, as it
 * only serves as their base.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/rules/level_rules.h"
#include "sandbox/shell/rules/zones.h"

namespace tumbleyard::Sandbox {

void RegisterRuleTypes(TypeRegistry& types) {
    types.Add<CheckPoint, ColliderVisualizer, WinOnLayerInter, WaterInteraction>();
    types.Add<Level, LoseOnDie, LoseOnDestroyTransport, SetReviveVehicle, OnAllKilled, Cheats>();
}

}  // namespace tumbleyard::Sandbox
