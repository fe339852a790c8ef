/*
 * Adds the zombie brain, the mark, the target and three tuning configs to the given registry; the
 * shared base AIInputConfig is not added.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/ai/ai_configs.h"
#include "sandbox/simulation/ai/ai_enemy_mark.h"
#include "sandbox/simulation/ai/ai_enemy_target.h"
#include "sandbox/simulation/ai/ai_zombie.h"

namespace tumbleyard::Sandbox {

void RegisterAITypes(TypeRegistry& types) {
    types.Add<AIZombie, AIEnemyMark, AIEnemyTarget, AIWanderConfig, AIMoveTowardTargetConfig, AIAttackConfig>();
}

}  // namespace tumbleyard::Sandbox
