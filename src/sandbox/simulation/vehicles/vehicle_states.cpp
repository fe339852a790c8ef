/*
 * Drives a vehicle's wheels by easing one motor speed towards a target at each physics step, zero
 * when idle or the input's share of the top speed when moving.
 */
#include "sandbox/simulation/vehicles/vehicle_states.h"

#include "platform/physics/joints.h"

namespace tumbleyard::Sandbox {

void SetMotorSpeed(const Wheels& wheels, float speed) {
    for (WheelJoint* wheel : wheels) {
        wheel->SetMotorSpeed(speed);
        wheel->SetMaxMotorForce(wheels.front()->MaxMotorForce());
    }
}

void IdleVehicleState::PhysicsUpdate() {
    if (_wheels.empty()) return;
    const WheelJoint& first = *_wheels.front();
    // Each step takes off a share of what is left: at a share of 0.1, 100 falls to 90, then to 81.
    SetMotorSpeed(_wheels, Lerp(first.MotorSpeed(), 0.f, _acceleration * first.Time().FixedDelta()));
}

void MoveVehicleState::PhysicsUpdate() {
    if (_wheels.empty()) return;
    // Wheels turn clockwise to roll to the right.
    _speed = Lerp(_speed, -_maxSpeed * _input.x, _acceleration * _wheels.front()->Time().FixedDelta());
    SetMotorSpeed(_wheels, _speed);
}

}  // namespace tumbleyard::Sandbox
