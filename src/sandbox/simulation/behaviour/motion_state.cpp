/*
 * Drags a rigidbody after the first touch by setting its velocity in each physics step, from the
 * gap between the finger and an anchor. The anchor is the body's own object or, after
 * CreateClickPoint, a separate point that Exit destroys.
 */
#include "sandbox/simulation/behaviour/motion_state.h"

#include "platform/content/fields.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_converter.h"

namespace tumbleyard::Sandbox {

void MovingData::Describe(Fields& fields) {
    fields.Optional("damping", damping);
    fields.Optional("linear", linear);
}

MotionState::MotionState(Rigidbody& rigidbody, CameraConverter& cameraConverter, MovingData movingData)
    : currentRigidBody(rigidbody),
      _cameraConverter(cameraConverter),
      _input(rigidbody.Use<Input>()),
      _movingData(movingData) {}

float MotionState::DampenFactor(float speed, float elipsed) {
    // The share of the gap to close in one step, which nears 1 as the step grows: 15 and 0.02 s
    // give 1 - e^-0.3, about 0.26.
    return 1 - std::exp(-speed * elipsed);
}

void MotionState::CreateClickPoint(Vec2 clickPosition) {
    _clickPoint = currentRigidBody->GetWorld().Create("ClickPoint", &currentRigidBody->GetObject());
    _clickPoint->SetPosition(clickPosition);
}

void MotionState::Exit() {
    if (_clickPoint) _clickPoint->Destroy();
    _clickPoint = nullptr;
}

void MotionState::PhysicsUpdate() {
    // Without a touch the velocity is left as it was, not set to zero.
    if (!currentRigidBody || _input.TouchCount() == 0) return;
    const Vec2 finger = _cameraConverter->ScreenToWorldPoint(_input.Touches().front().position);
    const Vec2 anchor = (_clickPoint ? *_clickPoint : currentRigidBody->GetObject()).Position();
    const float step = currentRigidBody->Time().FixedDelta();
    // The gap divided by the step would close it at once; a gap of 1 at 0.02 s gives 50, damped to
    // about 13.
    const Vec2 velocity = (finger - anchor) / step * DampenFactor(_movingData.damping, step);
    // Held at 0, since a negative speed would drive the body away from the finger.
    const float speed = std::max(Length(velocity) - _movingData.linear * step, 0.f);
    currentRigidBody->SetVelocity(Normalized(velocity) * speed);
}

}  // namespace tumbleyard::Sandbox
