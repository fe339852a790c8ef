/*
 * Lets a prop be dragged by swapping states: a drag replaces the idle state with a new motion
 * state, and a drop brings the idle one back. Awake has to run first, since both use the body it
 * finds.
 */
#include "sandbox/simulation/props/environment_object.h"

#include <utility>

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void EnvironmentObject::Describe(Fields& fields) {
    _movingData.Describe(fields);
    fields.Optional("zeroVelocityAfterDrop", _zeroVelocityAfterDrop);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
}

void EnvironmentObject::Awake() {
    _rigidBody2D = GetObject().Get<Rigidbody>();
    _stateMachine.Initialize(_idleState);
}

bool EnvironmentObject::TryBeginDrag(Vec2 clickPoint) {
    auto& cameraConverter = DIContainerRef::GetContainer().Resolve<CameraConverter>();
    auto drag = std::make_unique<MotionState>(*_rigidBody2D, cameraConverter, _movingData);
    drag->CreateClickPoint(clickPoint);
    // The motion state is handed over for good, while the idle state is a member and is passed by
    // address.
    _stateMachine.ChangeState(std::move(drag));
    return true;
}

void EnvironmentObject::Drop() {
    _stateMachine.ChangeState(&_idleState);
    if (_zeroVelocityAfterDrop) _rigidBody2D->SetVelocity({});
}

void EnvironmentObject::Push(Rigidbody& rigidbody2D, Vec2 direction, float force) {
    // Acts on the body passed in, not on _rigidBody2D.
    rigidbody2D.AddImpulse(direction * force);
}

}  // namespace tumbleyard::Sandbox
