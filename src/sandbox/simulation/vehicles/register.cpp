#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/simulation/vehicles/vehicle_seat_place.h"

namespace tumbleyard::Sandbox {

void RegisterVehicleTypes(TypeRegistry& types) {
    types.Add<VehicleSeatPlace>();
}

}  // namespace tumbleyard::Sandbox
