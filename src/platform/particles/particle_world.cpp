/*
 * Adds ParticleSystem to the type registry it is given, the one type registered here.
 */
#include "platform/particles/particle_world.h"

#include "platform/content/type_registry.h"
#include "platform/particles/particle_system.h"

namespace tumbleyard {

void ParticleWorld::RegisterTypes(TypeRegistry& types) {
    types.Add<ParticleSystem>();
}

}  // namespace tumbleyard
