/*
 * Adds the unlock types to the registry: four components, the window among them, and
 * ObjectAccessData, the asset that ObjectAccess reads its lists from.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/unlocks/item_access.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/shell/unlocks/unlock_item_window.h"
#include "sandbox/shell/unlocks/user_profile_ui.h"

namespace tumbleyard::Sandbox {

void RegisterUnlockTypes(TypeRegistry& types) {
    types.Add<ItemAccess, ObjectAccess, ObjectAccessData, UnlockItemWindow, UserProfileUI>();
}

}  // namespace tumbleyard::Sandbox
