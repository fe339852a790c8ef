#pragma once

#include "platform/scene/component.h"
#include "sandbox/simulation/behaviour/motion_state.h"
#include "sandbox/simulation/behaviour/state_machine.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"
#include "sandbox/simulation/vehicles/vehicle_states.h"

namespace tumbleyard::Sandbox {

// What all vehicles have: a body beside it on driven wheels, which a finger can pick up.
//
// Fields: wheels, damping, linear, dragAndDropAttribute.
class DraggableVehicle : public Component, public IDragAndDrop {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter);
    void Awake() override { Init(); }
    void FixedUpdate() override { _stateMachine.PhysicsUpdate(); }

    DragAndDropAttribute GetDragAndDropAttribute() const override { return _dragAndDropAttribute; }
    Object& Transform() const override { return GetObject(); }
    void Click() override {}
    bool TryBeginDrag(Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override { _stateMachine.ChangeState(_idleState.get()); }

protected:
    // A derived class makes its idle state, then calls this.
    virtual void Init();

    Wheels _wheels;
    StateMachine _stateMachine;
    std::unique_ptr<State> _idleState;
    Ref<Rigidbody> _rigidBody2D;

private:
    MovingData _movingData;
    DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;
    Ref<CameraConverter> _cameraConverter;
};

}  // namespace tumbleyard::Sandbox
