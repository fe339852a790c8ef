/*
 * Registers the health, blood and fragment types. DamageListener is left out, being only the base
 * through which HealthComponent reaches its parts; the two concrete parts, HealthPart and
 * VehicleHealthPart, are registered instead.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/health/blood_emitter.h"
#include "sandbox/simulation/health/body_fragments.h"
#include "sandbox/simulation/health/character_destroyer.h"
#include "sandbox/simulation/health/health_part.h"
#include "sandbox/simulation/health/splat_particles.h"
#include "sandbox/simulation/health/stamp.h"

namespace tumbleyard::Sandbox {

void RegisterHealthTypes(TypeRegistry& types) {
    types.Add<DestructableData, Stamp, HealthComponent, HealthPart, VehicleHealthPart>();
    types.Add<BloodEmitter, SplatParticles>();
    types.Add<CharacterDestroyer, DestructionPartGenerator, CharacterDestructionPart, SpriteSetter>();
}

}  // namespace tumbleyard::Sandbox
