/*
 * Keeps paired bones in the same pose and passes on the hits of falling ones. A bone collects the
 * extras on its own object and forwards its start and its switching to them. The pose copier is
 * one such extra: physics and follow bones give it a target while initializing, which must happen
 * before it is activated, as its loop uses the target at once.
 */
#include "modes/plinkard/rig/enemy_bones.h"

#include "modes/plinkard/contracts.h"
#include "modes/plinkard/coroutine_extension.h"
#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Plinkard {

void EnemyBoneTransformProvider::Activate() {
    CoroutineExtension::Restart(Track(), *this, _tracking);
}

void EnemyBoneTransformProvider::Deactivate() {
    CoroutineExtension::Stop(_tracking);
}

Routine EnemyBoneTransformProvider::Track() {
    // The loop has no end of its own; Deactivate stops it through the stored handle.
    while (true) {
        _bone->SetPose(GetObject().Position(), GetObject().Rotation());
        co_await NextStep();
    }
}

void EnemyBoneBase::Initialize() {
    const auto extras = GetObject().FindAll<EnemyBoneComponent>();
    _extraComponents.assign(extras.begin(), extras.end());
    for (EnemyBoneComponent* extra : _extraComponents) extra->Initialize();
}

void EnemyBoneBase::Activate() {
    for (EnemyBoneComponent* extra : _extraComponents) extra->Activate();
}

void EnemyBoneBase::Deactivate() {
    for (EnemyBoneComponent* extra : _extraComponents) extra->Deactivate();
}

void EnemyPhysicsBone::Describe(Fields& fields) {
    fields.Required("pairBone", _pairBone);
}

void EnemyPhysicsBone::Initialize() {
    EnemyBoneBase::Initialize();
    GetObject().Get<EnemyBoneTransformProvider>().SetBone(PairBone());
}

void EnemyPhysicsBone::OnContactEnter(const Contact& contact) {
    const Rigidbody* body = GetObject().Find<Rigidbody>();
    IHittable* target = contact.other.GetObject().Find<IHittable>();
    // A bone without a rigid body has no velocity to pass on, so it hits nothing.
    if (body && target) target->GetHit(body->Velocity());
}

void EnemyFollowBone::Describe(Fields& fields) {
    fields.Required("physicsBone", _physicsBone);
}

void EnemyFollowBone::Initialize() {
    EnemyBoneBase::Initialize();
    // Here the pose goes from the animated bone to the physical one, whereas EnemyPhysicsBone
    // sends its pose on to its pair bone.
    GetObject().Get<EnemyBoneTransformProvider>().SetBone(_physicsBone->GetObject());
}

void EnemyMainBone::Initialize() {
    _rigidbody2D = GetObject().Get<Rigidbody>();
}

void EnemyMainBone::SetVelocity(Vec2 velocity) {
    _rigidbody2D->SetVelocity(velocity);
}

}  // namespace tumbleyard::Plinkard
