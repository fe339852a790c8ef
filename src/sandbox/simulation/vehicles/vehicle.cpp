#include "sandbox/simulation/vehicles/vehicle.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void Vehicle::Describe(Fields& fields) {
    DraggableVehicle::Describe(fields);
    fields.Optional("moveDirection", _moveDirection);
    fields.Optional("speed", _speed);
}

void Vehicle::Init() {
    _idleState = std::make_unique<IdleState>();
    DraggableVehicle::Init();
    SetDirection(_moveDirection);
}

void Vehicle::SetDirection(int direction) {
    _moveDirection = direction < 0 ? -1 : 1;
    SetSpeed(_speed);
}

void Vehicle::SetSpeed(float speed) {
    _speed = std::abs(speed) * static_cast<float>(_moveDirection);
    SetMotorSpeed(_wheels, _speed);
}

}  // namespace tumbleyard::Sandbox
