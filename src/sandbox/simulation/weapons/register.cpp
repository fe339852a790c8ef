/*
 * Enters the weapon component types into the caller's registry: the weapons and their holder, the
 * parts that turn objects or put them back, and the pick-up zone with its button.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "sandbox/simulation/weapons/rotators.h"
#include "sandbox/simulation/weapons/static_weapon.h"
#include "sandbox/simulation/weapons/weapon_handler.h"
#include "sandbox/simulation/weapons/weapon_interaction.h"

namespace tumbleyard::Sandbox {

void RegisterWeaponTypes(TypeRegistry& types) {
    types.Add<PickableWeapon, StaticWeapon, WeaponHandler>();
    types.Add<ObjectRotator, VisualRotator, ResetPosition>();
    types.Add<WeaponInteraction, WeaponInteractionButton>();
}

}  // namespace tumbleyard::Sandbox
