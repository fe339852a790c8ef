/*
 * Adapts the pickable weapon to melee: it changes gravity as the weapon is taken and thrown,
 * announces drags and drops, and tells the damager which sprites to spare. Sharp weapons free
 * their blades before they are picked up and sound as a blade goes in and out. The laser sword
 * switches its damager with holding, and that damager follows the drag and drop events by itself.
 * A Lever passes its contacts up to the weapon above it.
 */
#include "sandbox/simulation/melee/melee_weapons.h"

#include "platform/audio/audio_clip.h"
#include "platform/content/fields.h"
#include "platform/physics/joints.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "sandbox/simulation/melee/blade.h"
#include "sandbox/simulation/melee/saber_damager.h"

namespace tumbleyard::Sandbox {

void MeleePickableWeapon::Describe(Fields& fields) {
    PickableWeapon::Describe(fields);
    fields.Optional("rigidbodies", _rigidbodies);
    fields.Optional("meleeDamager", _meleeDamager);
}

// The hinge is optional. Where there is one, it is locked at angle 0 and left off.
void MeleePickableWeapon::SetUp() {
    PickableWeapon::SetUp();
    _hingeJoint = GetObject().Find<HingeJoint>();
    if (!_hingeJoint) return;
    _hingeJoint->SetLimits({0, 0});
    _hingeJoint->SetEnabled(false);
}

void MeleePickableWeapon::OnPickUp(WeaponHandler& weaponHandler) {
    PickableWeapon::OnPickUp(weaponHandler);
    SetGravityScale(0);
}

// Sets the scale to 1 whatever it was before the pick-up; no earlier value is remembered.
void MeleePickableWeapon::OnThrowOut() {
    PickableWeapon::OnThrowOut();
    SetGravityScale(1);
}

void MeleePickableWeapon::SetGravityScale(float scale) const {
    for (Rigidbody* body : _rigidbodies)
        if (body) body->SetGravityScale(scale);
}

// The event comes first, so listeners run before the hinge is released and the drag begins. This
// kind of weapon never refuses a drag.
bool MeleePickableWeapon::TryBeginDrag() {
    OnDragEvent.Raise();
    if (_hingeJoint) _hingeJoint->SetEnabled(false);
    EnterDrag();
    return true;
}

// Listeners hear of the drop before the base acts on it.
void MeleePickableWeapon::Drop() {
    OnDropEvent.Raise();
    PickableWeapon::Drop();
}

// Adds to the list rather than replacing it, so repeated calls pile up until
// EnableCollisionWithOwner clears it.
void MeleePickableWeapon::SetStampExclusion(std::span<const Ref<SpriteRenderer>> spriteRenderers) {
    if (!_meleeDamager) return;
    for (const SpriteRenderer* sprite : spriteRenderers)
        if (sprite) _meleeDamager->ExclusionStamp.emplace_back(sprite->GetObject());
}

// Once the weapon can strike its former owner again, it may also wound them, so the exclusions go
// at the same moment.
void MeleePickableWeapon::EnableCollisionWithOwner(std::span<const Ref<Collider>> colliders) {
    PickableWeapon::EnableCollisionWithOwner(colliders);
    if (_meleeDamager) _meleeDamager->ExclusionStamp.clear();
}

void MeleePickableWeapon::LeverTouch(const Contact&) {
    PlayAudioOneShot(Data->CrashAudio);
}

void Sharp::Describe(Fields& fields) {
    MeleePickableWeapon::Describe(fields);
    fields.Optional("bladeEnter", _bladeEnter);
    fields.Optional("bladeExit", _bladeExit);
}

// Pulling out must come before the base's pick-up, while the weapon is still where it was stuck.
void Sharp::OnPickUp(WeaponHandler& weaponHandler) {
    // It is about to jump into the hand, and would take along whoever it is stuck in.
    for (Blade* blade : GetObject().FindAllInChildren<Blade>()) blade->PullOut();
    MeleePickableWeapon::OnPickUp(weaponHandler);
}

void LaserSword::Describe(Fields& fields) {
    MeleePickableWeapon::Describe(fields);
    fields.Required("saberDamager", _saberDamager);
}

void LaserSword::OnPickUp(WeaponHandler& weaponHandler) {
    MeleePickableWeapon::OnPickUp(weaponHandler);
    _saberDamager->On();
}

// Dropping after a drag does not pass through here; the damager hears of that from OnDropEvent.
void LaserSword::OnThrowOut() {
    MeleePickableWeapon::OnThrowOut();
    _saberDamager->Off();
}

// The weapon is looked up in Start, and a part with none above it stays silent.
void Lever::OnContactEnter(const Contact& contact) {
    if (_meleePickableWeapon) _meleePickableWeapon->LeverTouch(contact);
}

}  // namespace tumbleyard::Sandbox
