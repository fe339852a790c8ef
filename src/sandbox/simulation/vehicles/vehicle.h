#pragma once

#include "sandbox/simulation/vehicles/draggable_vehicle.h"

namespace tumbleyard::Sandbox {

// A vehicle without seats, whose motors just run. Fields: moveDirection (1 rolls to the left), speed, and its base's.
class Vehicle : public DraggableVehicle {
public:
    void Describe(Fields& fields) override;
    void Update() override { _stateMachine.Update(); }

    int MoveDirection() const { return _moveDirection; }
    // Of the wheels, in degrees a second, with the sign of the direction.
    float Speed() const { return _speed; }
    // Only the sign counts, and 0 is positive.
    void SetDirection(int direction);
    void SetSpeed(float speed);

protected:
    void Init() override;

private:
    int _moveDirection = 1;
    float _speed = 0;
};

}  // namespace tumbleyard::Sandbox
