/*
 * Runs a hostage from pet to monster. Contacts, delayed hits and direct launches all end in
 * TurnIntoMonster, which swaps the pet for the monster and fails the level through the service.
 * _hitCount tells a first bullet from later ones, and _isHit marks the final, tumbling state.
 * Initialize and ConstructOld must both come before any hit.
 */
#include "modes/plinkard/hostages/hostage_facade.h"

#include "modes/plinkard/hostages/hostage_monster.h"
#include "modes/plinkard/hostages/hostage_pet.h"
#include "modes/plinkard/hostages/hostage_service.h"
#include "modes/plinkard/layers.h"
#include "modes/plinkard/shooter/bullet.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

namespace tumbleyard::Plinkard {

void HostageFacade::Initialize() {
    _monster = GetObject().FindInChildren<HostageMonster>();
    _pet = GetObject().FindInChildren<HostagePet>();
    _particle = GetObject().FindInChildren<ParticleSystem>();
    _collider2D = GetObject().Get<Collider>();
    _monster->Initialize();
    _pet->Initialize();
    _monster->Deactivate();
    _pet->GetObject().SetActive(true);
    _particle->GetObject().SetActive(false);
}

void HostageFacade::ConstructOld(HostageService& hostageService, float monsterSpawnDelay) {
    _hostageService = hostageService;
    _monsterSpawnDelay = monsterSpawnDelay;
}

void HostageFacade::OnContactEnter(const Contact& contact) {
    if (_isHit) return;
    const bool isBullet = contact.other.GetObject().Find<Bullet>() != nullptr;
    // Only bullets are counted, as && skips the increment for anything else. The first takes the
    // count from 0 to 1 and just reveals the monster; the second finds 1 and launches it.
    if (isBullet && _hitCount++ == 0) {
        TurnIntoMonster(false);
    } else {
        Launch();
    }
}

void HostageFacade::GetHit(Vec2 /*velocity*/) {
    _collider2D->SetEnabled(false);
    MoveToLayer(GetObject(), "Layer 2");
    _particle->GetObject().SetActive(true);
    if (!_isHit) CallAfter(kColliderRestoreDelay, [this] { RestoreCollider(); });
}

void HostageFacade::RestoreCollider() {
    // Matters when GetHit ran before the second bullet's contact was counted: the timer is already
    // set, but the count is 2 by now and the collider stays off.
    if (_hitCount > 1) return;
    _collider2D->SetEnabled(true);
    MoveToLayer(GetObject(), "Default");
}

void HostageFacade::DelayHit(float delay, Vec2 /*velocity*/) {
    // Skips the bullet count, so a delayed hit launches even an untouched hostage.
    CallAfter(delay, [this] { Launch(); });
}

void HostageFacade::PlayIdleAnimation() {
    _pet->PlayIdle();
}

void HostageFacade::PlayFearAnimation() {
    _pet->PlayFear();
}

void HostageFacade::Launch() {
    _isHit = true;
    TurnIntoMonster(true);
}

void HostageFacade::TurnIntoMonster(bool withRagdoll) {
    _monster->Activate();
    // The monster is active but unseen until the spawn delay has passed. A second hit hides it
    // again for the same time.
    _monster->Hide();
    if (withRagdoll) _monster->ActivateRagdoll();
    CallAfter(_monsterSpawnDelay, [this] { _monster->Show(); });
    // Comes before FailLevel: a pet that is switched off plays nothing, so a Lose that follows
    // from it leaves this one silent.
    _pet->GetObject().SetActive(false);
    _hostageService->FailLevel();
}

}  // namespace tumbleyard::Plinkard
