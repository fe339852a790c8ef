/*
 * Counts a puzzle level's bullets, shows them as icons and reports a loss when they run out. A
 * shot reaches SpendAmmo, which lowers the count through SetCurrentAmmo; that raises AmountUpdated
 * for the icons first and then, at zero, OutOfAmmo for the controller. The controller blocks the
 * weapon at once but raises LevelLost only after a delay. A revive adds ammo through the same
 * setter, so the icons follow.
 */
#include "sandbox/shell/puzzle/ammo.h"

#include <algorithm>

#include "platform/content/fields.h"
#include "sandbox/shell/puzzle/puzzle_gun.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void LevelAmmo::Describe(Fields& fields) {
    fields.Required("startAmmo", _startAmmo);
}

void LevelAmmo::SetCurrentAmmo(int ammo) {
    _currentAmmo = std::max(ammo, 0);
    AmountUpdated.Raise(_currentAmmo);
    if (_currentAmmo == 0) OutOfAmmo.Raise();
}

void LevelAmmoController::Describe(Fields& fields) {
    fields.Optional("loseAmmoDelay", _loseAmmoDelay);
    fields.Optional("reviveAmmo", _reviveAmmo);
    fields.Required("ammo", _ammo);
    fields.Required("weapon", _weapon);
    fields.Required("ammoUI", _ammoUI);
}

void LevelAmmoController::Start() {
    _weapon->Shooted.Add(this, &LevelAmmoController::SpendAmmo);
    _ammo->OutOfAmmo.Add(this, &LevelAmmoController::OnNoAmmo);
    _ammo->AmountUpdated.Add(_ammoUI.Get(), &LevelAmmoUI::DisplayAmmo);
}

void LevelAmmoController::SpendAmmo() {
    _ammo->SetCurrentAmmo(_ammo->CurrentAmmo() - 1);
}

void LevelAmmoController::OnNoAmmo() {
    // A handler that ran earlier for the same event may have refilled the ammo, in which case
    // nothing is lost.
    if (_ammo->CurrentAmmo() != 0) return;
    _weapon->CanShoot = false;
    StartRoutine(LoseLater());
}

Routine LevelAmmoController::LoseLater() {
    co_await Seconds(_loseAmmoDelay);
    LevelLost.Raise();
}

void LevelAmmoController::OnRevive() {
    _ammo->SetCurrentAmmo(_ammo->CurrentAmmo() + _reviveAmmo);
    _weapon->CanShoot = true;
}

void LevelAmmoUI::Describe(Fields& fields) {
    fields.Required("defaultbulletAmount", _defaultbulletAmount);
    fields.Required("bulletPrefab", _bulletPrefab);
    fields.Required("bulletsParent", _bulletsParent);
}

void LevelAmmoUI::DisplayAmmo(int ammo) {
    // The icons are created at the first display and reused from then on, so later calls only
    // switch them on or off.
    if (_bullets.empty()) {
        for (int i = 0; i < _defaultbulletAmount; ++i)
            _bullets.emplace_back(
                DIContainerRef::GetContainer().Instantiate(_bulletPrefab, {.parent = _bulletsParent}));
    }
    DisableAllBullets();
    // The negative check has to come before the cast, since a negative int would become a huge
    // size_t. With 10 icons, 12 bullets show 10 and 3 show 3.
    const auto shown = std::min(static_cast<size_t>(std::max(ammo, 0)), _bullets.size());
    for (size_t i = 0; i < shown; ++i) _bullets[i]->SetActive(true);
}

void LevelAmmoUI::DisableAllBullets() {
    for (const auto& bullet : _bullets) bullet->SetActive(false);
}

}  // namespace tumbleyard::Sandbox
