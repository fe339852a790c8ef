#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.Add<WeaponHandler>();
}

}  // namespace tumbleyard::Sandbox
