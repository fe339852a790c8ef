#include "sandbox/simulation/vehicles/draggable_vehicle.h"

#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_converter.h"

namespace tumbleyard::Sandbox {

void DraggableVehicle::Describe(Fields& fields) {
    fields.Optional("wheels", _wheels);
    _movingData.Describe(fields);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
}

void DraggableVehicle::Construct(CameraConverter& cameraConverter) {
    _cameraConverter = cameraConverter;
}

void DraggableVehicle::Init() {
    _rigidBody2D = GetObject().Get<Rigidbody>();
    _stateMachine.Initialize(*_idleState);
}

bool DraggableVehicle::TryBeginDrag(Vec2) {
    _stateMachine.ChangeState(std::make_unique<MotionState>(*_rigidBody2D, *_cameraConverter, _movingData));
    return true;
}

}  // namespace tumbleyard::Sandbox
