/*
 * Enters the melee components in the type registry, in three groups: weapons with their parts,
 * damagers, and the zombie's claws.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/melee/blade.h"
#include "sandbox/simulation/melee/damagers.h"
#include "sandbox/simulation/melee/melee_weapons.h"
#include "sandbox/simulation/melee/saber_damager.h"
#include "sandbox/simulation/melee/zombie_hands.h"

namespace tumbleyard::Sandbox {

// Bases such as MeleeDamager are listed beside their subclasses, each type under its own name.
void RegisterMeleeTypes(TypeRegistry& types) {
    types.Add<MeleePickableWeapon, Blunt, Sharp, LaserSword, Blunt1, Sharp2, Lever, MainSide, Blade>();
    types.Add<MeleeDamager, BluntDamager, BladeDamager, SaberDamager, SplinterDamager>();
    types.Add<ZombiePickableWeapon, ZombieHand>();
}

}  // namespace tumbleyard::Sandbox
