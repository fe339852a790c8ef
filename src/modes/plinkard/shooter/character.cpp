/*
 * Turns aiming and firing calls into hand movement and shots, as long as the weapon can still
 * shoot. Construct must come before Initialize, which sets up the weapon from the stored pool and
 * the level's bullet count. A shot takes its origin and direction from the aiming view, goes out
 * through the weapon, and is followed by a check for the last bullet.
 */
#include "modes/plinkard/shooter/character.h"

#include "core/physics/ragdoll_service.h"
#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/flow/level_service.h"
#include "modes/plinkard/shooter/bullets_pool.h"
#include "modes/plinkard/shooter/character_views.h"
#include "modes/plinkard/shooter/character_weapon.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void Character::Describe(Fields& fields) {
    fields.Required("audioFacade", _audioFacade);
    fields.Required("aimable", _aimable);
    fields.Required("ragdoll", _ragdoll);
}

void Character::Construct(LevelService& levelService, BulletsPool& bulletsPool, Vec2 start) {
    _levelService = levelService;
    _bulletsPool = bulletsPool;
    GetObject().SetPosition(start);
}

void Character::Initialize() {
    _ragdoll->Initialize();
    _weapon = GetObject().Get<CharacterWeapon>();
    _weapon->ConstructOld(*_bulletsPool, _levelService->BulletsForLevel());
    _weapon->Initialize();
}

void Character::SetHandSelection(CharacterType /*type*/) {
    _aimable->Activate();
    _aimable->Initialize();
}

void Character::StartAiming(Vec2 point) {
    if (_weapon->CanShoot()) _aimable->StartAiming(point);
}

void Character::RotateHand(Vec2 point) {
    if (_weapon->CanShoot()) _aimable->Aiming(point);
}

void Character::StopAiming(Vec2 point) {
    if (_weapon->CanShoot()) _aimable->StopAiming(point);
}

void Character::Shoot(Vec2 point) {
    // Leaving here also keeps an empty weapon from playing the shot sound and reporting to the
    // level again.
    if (!_weapon->CanShoot()) return;
    _aimable->StopAiming(point);
    // The gun's position and direction are read only after the view has received the final point.
    _weapon->Shoot(_aimable->GetGunPosition(), _aimable->GetGunDirection());
    _audioFacade->PlayShot();
    CheckBulletCounter();
}

void Character::CheckBulletCounter() {
    if (!_weapon->CanShoot()) _levelService->PreFailLevel();
}

}  // namespace tumbleyard::Plinkard
