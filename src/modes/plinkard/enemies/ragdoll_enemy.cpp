/*
 * Keeps an enemy animated while it stands, and gives its body to physics when the ground goes or a
 * hit lands. Losing the ground only lets the body fall; death comes through GetHit, which reports
 * to EnemiesService, so ConstructOld must run before the first hit.
 */
#include "modes/plinkard/enemies/ragdoll_enemy.h"

#include "core/physics/ragdoll_service.h"
#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/enemies/enemies_service.h"
#include "platform/content/fields.h"
#include "platform/physics/physics.h"

namespace tumbleyard::Plinkard {

void GroundedService::Describe(Fields& fields) {
    fields.Required("mask", _mask);
    fields.Required("raycastOrigin", _raycastOrigin);
    fields.Required("direction", _direction);
}

bool GroundedService::IsGrounded() const {
    // The vector gives both the way and the reach: (0, -2) sweeps the box two units down, and one
    // hit on the mask is enough.
    return !Use<Physics>()
                .BoxCast(_raycastOrigin->Position(), {1, 1}, 0, _direction, Length(_direction), _hits, _mask)
                .empty();
}

void RagdollEnemy::Describe(Fields& fields) {
    fields.Required("bulletDurabilityDecrease", _bulletDurabilityDecrease);
    fields.Required("ragdoll", _ragdoll);
    fields.Required("grounded", _grounded);
    fields.Required("audioFacade", _audioFacade);
}

void RagdollEnemy::Initialize() {
    _ragdoll->Initialize();
    for (IEnemyService* part : GetObject().FindAllInChildren<IEnemyService>()) part->Initialize(*this);
    StartRoutine(WatchGround());
}

void RagdollEnemy::ConstructOld(EnemiesService& enemiesService) {
    _enemiesService = enemiesService;
}

// The first look comes only once the enemy has been put in its place.
Routine RagdollEnemy::WatchGround() {
    co_await EndOfFrame();
    while (!_isDead && _grounded->IsGrounded()) co_await NextFrame();
    // Death ends the loop too, so this call can follow the one in GetHit and must do no harm when
    // repeated.
    _ragdoll->SetPhysical(true);
}

void RagdollEnemy::GetHit(Vec2 /*velocity*/) {
    if (std::exchange(_isDead, true)) return;
    _audioFacade->PlayEnemyShot();
    _enemiesService->EnemyDied(*this);
    _ragdoll->SetPhysical(true);
}

void RagdollEnemy::DelayHit(float delay, Vec2 velocity) {
    CallAfter(delay, [this, velocity] { GetHit(velocity); });
}

}  // namespace tumbleyard::Plinkard
