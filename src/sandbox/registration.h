/*
 * Declares one registration function for each subject, so that `RegisterTypes` in `module.cpp` can
 * call them all without including the headers of the classes themselves. The two groups follow the
 * folders in which the subjects live.
 */
#pragma once

namespace tumbleyard {
// A forward declaration is enough, as the registry is only passed by reference here; a source file
// that adds classes to it needs the full type.
class TypeRegistry;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Each subject folder makes its own classes known to content.

// simulation/
void RegisterAITypes(TypeRegistry& types);
void RegisterAudioTypes(TypeRegistry& types);
void RegisterCatalogueTypes(TypeRegistry& types);
void RegisterCharacterTypes(TypeRegistry& types);
void RegisterControlTypes(TypeRegistry& types);
void RegisterHealthTypes(TypeRegistry& types);
void RegisterPlayerTypes(TypeRegistry& types);
void RegisterPuppetTypes(TypeRegistry& types);
void RegisterVehicleTypes(TypeRegistry& types);
void RegisterWeaponTypes(TypeRegistry& types);
void RegisterGunTypes(TypeRegistry& types);
void RegisterMeleeTypes(TypeRegistry& types);
void RegisterPropTypes(TypeRegistry& types);

// shell/
void RegisterCameraTypes(TypeRegistry& types);
void RegisterCollectableTypes(TypeRegistry& types);
void RegisterCompositionTypes(TypeRegistry& types);
void RegisterFallTypes(TypeRegistry& types);
void RegisterFlowTypes(TypeRegistry& types);
void RegisterLibraryTypes(TypeRegistry& types);
void RegisterMenuTypes(TypeRegistry& types);
void RegisterProgressTypes(TypeRegistry& types);
void RegisterPuzzleTypes(TypeRegistry& types);
void RegisterResultTypes(TypeRegistry& types);
void RegisterRuleTypes(TypeRegistry& types);
void RegisterSpawningTypes(TypeRegistry& types);
void RegisterUnlockTypes(TypeRegistry& types);

}  // namespace tumbleyard::Sandbox
