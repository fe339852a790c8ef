#pragma once

#include <vector>

#include "platform/scene/ref.h"
#include "sandbox/simulation/behaviour/state.h"

namespace tumbleyard {
class WheelJoint;
}

namespace tumbleyard::Sandbox {

// The driven wheels of a vehicle.
using Wheels = std::vector<Ref<WheelJoint>>;

// Gives every wheel this motor speed, in degrees a second, and the torque of the first.
void SetMotorSpeed(const Wheels& wheels, float speed);

// Lets the wheels run down.
class IdleVehicleState : public State {
public:
    IdleVehicleState(const Wheels& wheels, float acceleration) : _wheels(wheels), _acceleration(acceleration / 2) {}

    void PhysicsUpdate() override;

private:
    const Wheels& _wheels;
    float _acceleration;
};

// Brings the wheels towards the share of the top speed that the input asks for.
class MoveVehicleState : public State {
public:
    MoveVehicleState(const Wheels& wheels, float maxSpeed, float acceleration)
        : _wheels(wheels), _maxSpeed(maxSpeed), _acceleration(acceleration) {}

    void Enter() override { _speed = 0; }
    // The next driver does not inherit the last one's throttle.
    void Exit() override { _input = {}; }
    void InputVelocity(Vec2 input) override { _input = input; }
    void PhysicsUpdate() override;

private:
    const Wheels& _wheels;
    float _maxSpeed;
    float _acceleration;
    float _speed = 0;
    Vec2 _input;
};

}  // namespace tumbleyard::Sandbox
