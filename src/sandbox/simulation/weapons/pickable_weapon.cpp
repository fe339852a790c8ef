/*
 * Moves a weapon between lying loose, being dragged and being held, each a state that the frame
 * and physics updates run. The holder is set by OnPickUp and cleared by OnThrowOut, and that
 * reference decides which state a drag ends in and how a turn is made. Init has to come first,
 * because SetUp finds the body and builds the drop state that the later calls use.
 */
#include "sandbox/simulation/weapons/pickable_weapon.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/simulation/props/disable_collision.h"
#include "sandbox/simulation/weapons/rotators.h"
#include "sandbox/simulation/weapons/weapon_handler.h"
#include "sandbox/simulation/weapons/weapon_interaction.h"

namespace tumbleyard::Sandbox {

void PickableWeapon::Describe(Fields& fields) {
    BaseWeapon::Describe(fields);
    fields.Required("backHandPoint", _backHandPoint);
    fields.Optional("disableCollisionOnPickUp", _disableCollisionOnPickUp);
    fields.Optional("colliders", _colliders);
    fields.Optional("defaultData", _defaultData);
    fields.Check("defaultData", _defaultData || !_autoInit, "is required with autoInit");
    fields.Optional("weaponInteraction", _weaponInteraction);
    fields.Optional("changeLayerToDamage", _changeLayerToDamage);
    fields.Optional("disableCollisionWithOwner", _disableCollisionWithOwner);
    fields.Optional("onDrag", _onDrag);
    fields.Optional("onDrop", _onDrop);
    _movingData.Describe(fields);
    fields.Optional("dragAndDropAttribute", _dragAndDropAttribute);
}

void PickableWeapon::Construct(CameraConverter& cameraConverter) {
    _cameraConverter = cameraConverter;
}

void PickableWeapon::SetUp() {
    BaseWeapon::SetUp();
    // Without autoInit, Data stays as the weapon's maker set it.
    if (_autoInit) Data = _defaultData;
    _rigidBody2D = GetObject().Get<Rigidbody>();
    // The drop state is built here and not with the weapon, since it takes fields that Describe
    // has to fill in first.
    _stateMachine.ChangeState(&_dropState.emplace(_weaponInteraction, _changeLayerToDamage));
}

void PickableWeapon::OnContactEnter(const Contact& contact) {
    // A weapon made between two steps of one frame can touch something before its start.
    Init();
    OnTouch(contact);
}

bool PickableWeapon::TryBeginDrag(Vec2) {
    // If the drag comes before Start, the body that EnterDrag uses has yet to be found.
    Init();
    return TryBeginDrag();
}

bool PickableWeapon::TryBeginDrag() {
    EnterDrag();
    _onDrag.Raise();
    return true;
}

void PickableWeapon::Drop() {
    // One that was tugged at in a character's hands is still in them, and is not offered to others.
    _stateMachine.ChangeState(_weaponHandler ? static_cast<State*>(&_pickUpState) : &*_dropState);
    _onDrop.Raise();
}

void PickableWeapon::Push(Rigidbody& body, Vec2 direction, float force) {
    body.AddImpulse(direction * force);
}

void PickableWeapon::OnPickUp(WeaponHandler& weaponHandler) {
    _weaponHandler = weaponHandler;
    _stateMachine.ChangeState(&_pickUpState);
}

void PickableWeapon::OnThrowOut() {
    _weaponHandler = nullptr;
    _stateMachine.ChangeState(&*_dropState);
}

void PickableWeapon::DisableCollisionWithOwner(std::span<const Ref<Collider>> colliders) {
    IgnoreCollisions(_disableCollisionWithOwner, colliders, true);
}

void PickableWeapon::EnableCollisionWithOwner(std::span<const Ref<Collider>> colliders) {
    IgnoreCollisions(_disableCollisionWithOwner, colliders, false);
}

void PickableWeapon::SwitchColliders(bool on) const {
    for (Collider* collider : _colliders)
        if (collider) collider->SetEnabled(on);
}

void PickableWeapon::Rotate(LookSide side) {
    // A held weapon turns with its hand, so only the side is noted, and the visual parts flip at
    // every call. A loose one mirrors its own scale and flips them only if the side changed: asked
    // for Right while it faces Right, it does nothing.
    if (_weaponHandler) _objectRotator->SetLookSide(side);
    if (_weaponHandler || _objectRotator->Rotate(side)) RotateVFX();
}

void PickableWeapon::DefaultRotate() {
    Rotate(_objectRotator->DefaultLookSide());
}

void PickableWeapon::PlayAudioOneShot(const AudioClip* clip) const {
    if (!GetSource().IsPlaying()) GetSource().PlayOneShot(clip);
}

}  // namespace tumbleyard::Sandbox
