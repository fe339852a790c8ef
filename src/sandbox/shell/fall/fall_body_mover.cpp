/*
 * Turns joystick tilt into sideways velocity and rotation on each physics step, then lets the
 * course limits overrule the stick.
 */
#include "sandbox/shell/fall/fall_body_mover.h"

#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/joystick.h"

namespace tumbleyard::Sandbox {

void FallBodyMover::Describe(Fields& fields) {
    fields.Required("joystick", _joystick);
    fields.Required("maxXDistance", _maxXDistance);
    fields.Required("moveSpeed", _moveSpeed);
    fields.Optional("turnSpeed", _turnSpeed);
}

void FallBodyMover::Start() {
    _rigidBody2D = GetObject().Get<Rigidbody>();
}

void FallBodyMover::FixedUpdate() {
    if (const float tilt = _joystick->Horizontal(); tilt != 0) {
        SetSideways(tilt);
        _rigidBody2D->MoveRotation(GetObject().Rotation() + tilt * _turnSpeed * Time().FixedDelta());
    }
    const float x = GetObject().Position().x;
    // Checked after the stick so that it wins: with a limit of 5 and x at 6, the share is -1 and
    // the body heads back at full speed whatever the tilt. Rotation from the stick still applies.
    if (std::abs(x) > _maxXDistance) SetSideways(-Sign(x));
}

void FallBodyMover::SetSideways(float share) {
    // Vertical velocity is passed through unchanged, so steering doesn't disturb the fall. A
    // moveSpeed of 500 with steps of 0.02 gives 10 at full tilt.
    _rigidBody2D->SetVelocity({share * _moveSpeed * Time().FixedDelta(), _rigidBody2D->Velocity().y});
}

}  // namespace tumbleyard::Sandbox
