#pragma once

#include "platform/scene/ref.h"
#include "sandbox/simulation/behaviour/state.h"

namespace tumbleyard {
class Fields;
class Input;
class Object;
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class CameraConverter;

// How a dragged body follows the finger. An owner lists it among its own fields: `_movingData.Describe(fields)`.
struct MovingData {
    void Describe(Fields& fields);

    // How fast the body closes the gap, per second.
    float damping = 15;
    // The dead band: this much times the step is taken off the speed.
    float linear = 1;
};

// Pulls a body towards the first finger.
class MotionState : public State {
public:
    MotionState(Rigidbody& rigidbody, CameraConverter& cameraConverter, MovingData movingData);

    static float DampenFactor(float speed, float elipsed);
    // Makes the drag pull this point of the body instead of its origin.
    void CreateClickPoint(Vec2 clickPosition);

    void Exit() override;
    void PhysicsUpdate() override;

protected:
    const Input& GetInput() const { return _input; }

    Ref<Rigidbody> currentRigidBody;
    Ref<CameraConverter> _cameraConverter;

private:
    const Input& _input;
    Ref<Object> _clickPoint;
    MovingData _movingData;
};

}  // namespace tumbleyard::Sandbox
