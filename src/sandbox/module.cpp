/*
 * Passes one registry through the registration function of each subject, first those of the
 * simulation, then those of the shell, in the two groups that `registration.h` declares. A new
 * subject needs its call here too: declaring and defining its function is not enough to have it
 * run.
 */
#include "sandbox/module.h"

#include "sandbox/registration.h"

namespace tumbleyard::Sandbox {

void RegisterTypes(TypeRegistry& types) {
    RegisterAITypes(types);
    RegisterAudioTypes(types);
    RegisterCatalogueTypes(types);
    RegisterCharacterTypes(types);
    RegisterControlTypes(types);
    RegisterHealthTypes(types);
    RegisterPlayerTypes(types);
    RegisterPuppetTypes(types);
    RegisterVehicleTypes(types);
    RegisterWeaponTypes(types);
    RegisterGunTypes(types);
    RegisterMeleeTypes(types);
    RegisterPropTypes(types);

    RegisterCameraTypes(types);
    RegisterCollectableTypes(types);
    RegisterCompositionTypes(types);
    RegisterFallTypes(types);
    RegisterFlowTypes(types);
    RegisterLibraryTypes(types);
    RegisterMenuTypes(types);
    RegisterProgressTypes(types);
    RegisterPuzzleTypes(types);
    RegisterResultTypes(types);
    RegisterRuleTypes(types);
    RegisterSpawningTypes(types);
    RegisterUnlockTypes(types);
}

}  // namespace tumbleyard::Sandbox
