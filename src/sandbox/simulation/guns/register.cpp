/*
 * Registers the gun and bullet types; Muzzle and GunAction are left out because they are plain
 * members, described by the guns that own them.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/guns/bullet.h"
#include "sandbox/simulation/guns/range.h"
#include "sandbox/simulation/guns/range_pickable_weapon.h"
#include "sandbox/simulation/guns/range_static_weapon.h"

namespace tumbleyard::Sandbox {

void RegisterGunTypes(TypeRegistry& types) {
    types.Add<RangePickableWeapon, RangeStaticWeapon, Range, Bullet, Launch>();
}

}  // namespace tumbleyard::Sandbox
