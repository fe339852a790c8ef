#pragma once

#include <optional>
#include <span>

#include "platform/content/content_event.h"
#include "platform/physics/contact.h"
#include "sandbox/simulation/behaviour/motion_state.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/i_drag_and_drop.h"
#include "sandbox/simulation/contracts/i_pushable.h"
#include "sandbox/simulation/weapons/base_weapon.h"
#include "sandbox/simulation/weapons/weapon_states.h"

namespace tumbleyard {
class SpriteRenderer;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class WeaponHandler;

// A weapon that lies in the world until a finger drags it or a character holds it. It needs a Rigidbody on its object.
//
// Fields: defaultData, backHandPoint, weaponInteraction (the pick-up zone), colliders and disableCollisionOnPickUp
// (switches them off while it is held), disableCollisionWithOwner (colliders that never touch the holder),
// changeLayerToDamage (objects that hit characters only while it is held or dragged), onDrag, onDrop, damping, linear,
// dragAndDropAttribute, and its base's.
class PickableWeapon : public BaseWeapon, public IDragAndDrop, public IPushable, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Construct(CameraConverter& cameraConverter);
    void Update() override { _stateMachine.Update(); }
    void FixedUpdate() override { _stateMachine.PhysicsUpdate(); }
    void OnContactEnter(const Contact& contact) override;

    DragAndDropAttribute GetDragAndDropAttribute() const override { return _dragAndDropAttribute; }
    Object& Transform() const override { return GetObject(); }
    void Click() override {}
    bool TryBeginDrag(Vec2 clickPoint) override;
    bool TryDrag() override { return true; }
    void Drop() override;
    void Push(Rigidbody& body, Vec2 direction, float force) override;

    virtual void OnPickUp(WeaponHandler& weaponHandler);
    virtual void OnThrowOut();
    virtual void BeforeDisableCollision() { SwitchColliders(false); }
    virtual void BeforeEnableCollision() { SwitchColliders(true); }
    // Keeps the weapon's stamps off its owner.
    virtual void SetStampExclusion(std::span<const Ref<SpriteRenderer>> /*spriteRenderers*/) {}
    virtual void DisableCollisionWithOwner(std::span<const Ref<Collider>> colliders);
    virtual void EnableCollisionWithOwner(std::span<const Ref<Collider>> colliders);

    // A held weapon is mirrored by the hand, and only takes note.
    void Rotate(LookSide side);
    void DefaultRotate();
    // Does nothing while the weapon's source is playing.
    void PlayAudioOneShot(const AudioClip* clip) const;

    bool DisableCollisionOnPickUp() const { return _disableCollisionOnPickUp; }
    const std::vector<Ref<Collider>>& Colliders() const { return _colliders; }
    Rigidbody& GetRigidbody() const { return *_rigidBody2D; }
    Object& BackHandPoint() const { return *_backHandPoint; }
    // None while the weapon is not held.
    WeaponHandler* Holder() const { return _weaponHandler; }

    Ref<const PickableWeaponData> Data;

protected:
    void SetUp() override;
    virtual void OnTouch(const Contact&) {}
    virtual bool TryBeginDrag();

    // Changes to a drag state, which is made of the body, the converter, the drag pair and the extras.
    template <class DragState = MotionState, class... Extras>
    void EnterDrag(Extras&&... extras) {
        _stateMachine.ChangeState(std::make_unique<DragState>(*_rigidBody2D, *_cameraConverter, _movingData,
                                                              std::forward<Extras>(extras)...));
    }

private:
    void SwitchColliders(bool on) const;

    Ref<Object> _backHandPoint;
    bool _disableCollisionOnPickUp = false;
    std::vector<Ref<Collider>> _colliders;
    Ref<const PickableWeaponData> _defaultData;
    Ref<WeaponInteraction> _weaponInteraction;
    std::vector<Ref<Object>> _changeLayerToDamage;
    std::vector<Ref<Collider>> _disableCollisionWithOwner;
    ContentEvent<> _onDrag;
    ContentEvent<> _onDrop;
    MovingData _movingData;
    DragAndDropAttribute _dragAndDropAttribute = DragAndDropAttribute::None;

    Ref<Rigidbody> _rigidBody2D;
    Ref<WeaponHandler> _weaponHandler;
    Ref<CameraConverter> _cameraConverter;
    std::optional<WeaponDropState> _dropState;
    WeaponPickUpState _pickUpState;
};

}  // namespace tumbleyard::Sandbox
