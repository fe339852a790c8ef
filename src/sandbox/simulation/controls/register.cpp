/*
 * Puts the button classes, the input holders and the input config into the registry it is given.
 * Clickable, the shared base, is not among them; the classes built on it are added by themselves.
 */
#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/controls/input_preset.h"
#include "sandbox/simulation/controls/interaction_button.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/controls/vehicle_rotation_input.h"

namespace tumbleyard::Sandbox {

void RegisterControlTypes(TypeRegistry& types) {
    types.Add<BaseButton, BaseWorldButton, ScaledButton, InteractionButton>();
    types.Add<DropWeaponButton, ExitCharacterButton, ExitVehicleButton, JumpButton>();
    types.Add<VehicleRotationInput, ControlButtonsHandler, BaseInputConfig>();
}

}  // namespace tumbleyard::Sandbox
