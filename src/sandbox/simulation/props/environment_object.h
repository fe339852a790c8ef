#pragma once

#include "platform/scene/component.h"
#include "sandbox/simulation/behaviour/motion_state.h"
#include "sandbox/simulation/behaviour/state_machine.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"
#include "sandbox/simulation/contracts/i_pushable.h"

namespace tumbleyard::Sandbox {

// A prop that a finger drags by the point it touched and that blasts throw about. It needs a Rigidbody on its object.
//
// Fields: damping, linear, zeroVelocityAfterDrop, dragAndDropAttribute.
class EnvironmentObject : public Component, public IDragAndDrop, public IPushable {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override { _stateMachine.PhysicsUpdate(); }

    DragAndDropAttribute GetDragAndDropAttribute() const override { return _dragAndDropAttribute; }
    Object& Transform() const override { return GetObject(); }
    void Click() override {}
    bool TryBeginDrag(Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override;
    void Push(Rigidbody& rigidbody2D, Vec2 direction, float force) override;

    // The catalogue entry, when it came from the library.
    Ref<const BaseData> Data;

private:
    MovingData _movingData;
    bool _zeroVelocityAfterDrop = false;
    DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;
    StateMachine _stateMachine;
    IdleState _idleState;
    Ref<Rigidbody> _rigidBody2D;
};

}  // namespace tumbleyard::Sandbox
