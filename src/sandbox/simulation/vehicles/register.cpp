#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"
#include "sandbox/simulation/vehicles/set_position.h"
#include "sandbox/simulation/vehicles/tank_logic.h"
#include "sandbox/simulation/vehicles/vehicle_damage.h"
#include "sandbox/simulation/vehicles/vehicle_interaction.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

namespace tumbleyard::Sandbox {

void RegisterVehicleTypes(TypeRegistry& types) {
    types.Add<BaseVehicleLogic, VehicleSeatPlace, VehicleSeatStarter, VehicleInteraction, VehicleInteractionButton>();
    types.Add<Vehicle, TankLogic, Transport, VehicleDamager, SetPosition>();
}

}  // namespace tumbleyard::Sandbox
