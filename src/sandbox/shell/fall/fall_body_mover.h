#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class Joystick;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// Steers the falling body on its object with a joystick, and keeps it within the course.
//
// Fields: joystick, maxXDistance, moveSpeed and turnSpeed. Both speeds are multiplied by the length of a step: the
// first gives a velocity, the second the degrees of one step.
class FallBodyMover : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void FixedUpdate() override;

private:
    void SetSideways(float share);

    Ref<Joystick> _joystick;
    float _maxXDistance = 0;
    float _moveSpeed = 0;
    float _turnSpeed = 0;
    Ref<Rigidbody> _rigidBody2D;
};

}  // namespace tumbleyard::Sandbox
