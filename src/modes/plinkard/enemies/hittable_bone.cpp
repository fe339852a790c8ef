/*
 * Passes a hit on one limb to the enemy that owns it, and turns hard collisions into such hits. A
 * contact that passes the tests in PhysicsDamageListener goes to HittableBone::GetHit, which tells
 * the root first and then damages the limb. The listener needs Initialize before its first
 * contact, because that finds the bone and sets the tree to ignore.
 */
#include "modes/plinkard/enemies/hittable_bone.h"

#include "core/saves/session_progress_service.h"
#include "modes/plinkard/enemies/ragdoll_enemy.h"
#include "modes/plinkard/layers.h"
#include "platform/content/fields.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"

namespace tumbleyard::Plinkard {

void HittableBone::Describe(Fields& fields) {
    fields.Required("rootTransform", _rootTransform);
    fields.Required("blood", _blood);
}

void HittableBone::Awake() {
    _root = _rootTransform->Get<IHittable>();
    _joint = GetObject().Find<HingeJoint>();
    _bloodInstance = GetWorld().Instantiate(_blood, {.parent = &GetObject()});
}

void HittableBone::GetHit(Vec2 velocity) {
    // The flag is set before anything else runs, so a second hit, even a delayed one that comes
    // due later, does nothing.
    if (std::exchange(_isDamaged, true)) return;
    _root->GetHit(velocity);
    MoveToLayer(GetObject(), "InteractionTrigger");
    if (!_sessionProgressService->IsSecretUnlocked()) Bleed(velocity);
    if (_joint) _joint->Remove();
}

void HittableBone::DelayHit(float delay, Vec2 velocity) {
    CallAfter(delay, [this, velocity] { GetHit(velocity); });
}

// The spray stays where the limb was hit, and goes with the level.
void HittableBone::Bleed(Vec2 direction) {
    Object& spray = _bloodInstance->GetObject();
    spray.SetParent(&GetObject().Root(), Keep::LocalPose);
    spray.SetPose(GetObject().Position(), AngleOf(direction));
    _bloodInstance->Play();
}

void PhysicsDamageListener::Describe(Fields& fields) {
    fields.Optional("minVelocityDamage", _minVelocityDamage);
    fields.Required("interactionMask", _interactionMask);
}

void PhysicsDamageListener::Initialize(RagdollEnemy& enemy) {
    _bone = GetObject().Get<HittableBone>();
    _ignored = enemy.GetObject();
}

void PhysicsDamageListener::OnContactEnter(const Contact& contact) {
    const Object& other = contact.other.GetObject();
    // The limit itself counts: at the default of 0.05, a relative speed of 0.05 is a hit and 0.04
    // is not.
    if (_interactionMask.Has(other.GetLayer()) && Length(contact.relativeVelocity) >= _minVelocityDamage &&
        !other.IsWithin(*_ignored))
        _bone->GetHit(contact.relativeVelocity);
}

}  // namespace tumbleyard::Plinkard
