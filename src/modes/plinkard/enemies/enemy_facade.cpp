/*
 * Runs an enemy made of a skeleton, a bone rig and a ghost by passing each request to the part
 * that carries it out. Initialize comes first, as it hides the ghost and readies the bones and the
 * animator. ActivateRagdoll then hands the body to physics, and ActivateGhost waits for that body
 * to come to rest.
 */
#include "modes/plinkard/enemies/enemy_facade.h"

#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/enemies/enemy_animator.h"
#include "modes/plinkard/rig/enemy_bones_facade.h"
#include "platform/content/fields.h"
#include "platform/physics/rigidbody.h"

namespace tumbleyard::Plinkard {

void GhostAnimation::Describe(Fields& fields) {
    fields.Required("mainBoneBody", _mainBoneBody);
    fields.Required("bodyMiddle", _bodyMiddle);
    fields.Optional("bodyVelocityTolerance", _bodyVelocityTolerance);
    fields.Optional("initDelay", _initDelay);
}

Routine GhostAnimation::ActivateWhenBodyStops() {
    // A body that has only just been let go may not have picked up speed yet, and the loop below
    // would then end at once.
    co_await Seconds(_initDelay);
    while (Length(_mainBoneBody->Velocity()) >= _bodyVelocityTolerance) co_await NextFrame();
    Object& ghost = GetObject();
    ghost.SetParent(&ghost.Root());
    // The position is set after the move to the root, so it holds whatever the change of parent
    // did to the pose.
    ghost.SetPosition(_bodyMiddle->Position());
    ghost.SetActive(true);
}

void EnemyFacade::Describe(Fields& fields) {
    fields.Required("bones", _bones);
    fields.Required("ikDisabler", _ikDisabler);
    fields.Required("animator", _animator);
    fields.Required("ghost", _ghost);
    fields.Required("audioFacade", _audioFacade);
}

void EnemyFacade::Initialize() {
    _ghost->Initialize();
    _bones->Initialize();
    _animator->Initialize();
    _bones->SetActiveViewBones();
}

void EnemyFacade::ActivateRagdoll(Vec2 velocity) {
    _bones->SetActivePhysicalBones(velocity);
    _animator->Deactivate();
    _ikDisabler->DisableIk();
}

void EnemyFacade::ActivateGhost() {
    StartRoutine(_ghost->ActivateWhenBodyStops());
}

void EnemyFacade::PlayWinAnimation() {
    _animator->PlayWin();
}

void EnemyFacade::PlayFearAnimation() {
    _animator->PlayFear();
}

void EnemyFacade::PlayIdleAnimation() {
    _animator->PlayIdle();
}

void EnemyFacade::OnEnemyShot() {
    _audioFacade->PlayEnemyShot();
}

}  // namespace tumbleyard::Plinkard
