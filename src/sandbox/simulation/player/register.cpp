#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/player/character_interaction_trigger.h"
#include "sandbox/simulation/player/slide_input.h"

namespace tumbleyard::Sandbox {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<CharacterInteractionTrigger, SlideInput>();
}

}  // namespace tumbleyard::Sandbox
