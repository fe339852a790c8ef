/*
 * Ties the trigger to the character given in its fields, and leaves the answer to whether it may
 * interact now to that character.
 */
#include "sandbox/simulation/player/character_interaction_trigger.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/puppet/stairs.h"

namespace tumbleyard::Sandbox {

void CharacterInteractionTrigger::Describe(Fields& fields) {
    fields.Required("baseCharacter", _baseCharacter);
    fields.Optional("stairsHasher", _stairsHasher);
}

bool CharacterInteractionTrigger::CanInteract() const {
    return _baseCharacter->CanInteract();
}

}  // namespace tumbleyard::Sandbox
