/*
 * Adds the player components to the type registry, grouped as control switching, the controls
 * themselves and the slide inputs. Derived types such as BulletPlayerControl and TouchSlideInput
 * are listed in their own right beside their base classes.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/player/character_interaction_trigger.h"
#include "sandbox/simulation/player/controll_interlayer.h"
#include "sandbox/simulation/player/playable_character_mark.h"
#include "sandbox/simulation/player/player.h"
#include "sandbox/simulation/player/player_character_controll.h"
#include "sandbox/simulation/player/slide_input.h"

namespace tumbleyard::Sandbox {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<ControllInterlayer, CharacterControllStarter, PlayableCharacterMark, CharacterInteractionTrigger>();
    types.Add<Player, PlayerCharacterControll, BulletPlayerControl, AICharacterControll>();
    types.Add<SlideInput, TouchSlideInput>();
}

}  // namespace tumbleyard::Sandbox
