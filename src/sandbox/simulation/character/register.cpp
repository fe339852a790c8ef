/*
 * Puts the character types into the registry it is given, in a single Add call. It keeps no state,
 * so a further type needs just its header and a place in that list.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/character/animated_character.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/character/character_animator.h"
#include "sandbox/simulation/character/character_visual.h"
#include "sandbox/simulation/character/joint_limits.h"

namespace tumbleyard::Sandbox {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<Character, AnimatedCharacter, CharacterBone, CharacterAnimator, CharacterVisual, JointLimits>();
}

}  // namespace tumbleyard::Sandbox
