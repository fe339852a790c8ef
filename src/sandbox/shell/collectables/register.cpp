/*
 * Adds the collectable types to the registry, the pick-ups first and then their UI; a type missing
 * from both lists is not registered here.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/collectables/collectables.h"
#include "sandbox/shell/collectables/collectables_panel_ui.h"
#include "sandbox/shell/collectables/fly_icons.h"

namespace tumbleyard::Sandbox {

void RegisterCollectableTypes(TypeRegistry& types) {
    types.Add<BaseCollectable, LemonColletables, InitializeCollectables>();
    types.Add<CollectableElementUI, CollectablesPanelUI, FlyIconsFabric, FlyIconUI>();
}

}  // namespace tumbleyard::Sandbox
