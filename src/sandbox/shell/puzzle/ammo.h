#pragma once

#include <vector>

#include "platform/content/template.h"
#include "sandbox/shell/puzzle/level_end_conditions.h"

namespace tumbleyard::Sandbox {

class PuzzleRangePickableWeapon;

// The base of a puzzle level's own small panels, which show and hide their object.
class UIWindow : public Component {
public:
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
};

// The bullets left. Fields: startAmmo.
class LevelAmmo : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { SetCurrentAmmo(_startAmmo); }

    int CurrentAmmo() const { return _currentAmmo; }
    // Never below 0. Raises AmountUpdated, and OutOfAmmo at every set that leaves none.
    void SetCurrentAmmo(int ammo);
    bool HasAmmo() const { return _currentAmmo > 0; }
    void SpendAmmo(int amount) { SetCurrentAmmo(_currentAmmo - amount); }
    void AddAmmo(int ammo) { SetCurrentAmmo(_currentAmmo + ammo); }

    Event<int> AmountUpdated;
    Event<> OutOfAmmo;

private:
    int _startAmmo = 0;
    int _currentAmmo = 0;
};

class LevelAmmoUI;

// Spends a bullet for each shot, stops the gun when none are left and loses the level a little later.
//
// Fields: loseAmmoDelay (seconds), reviveAmmo (given back on a revive), ammo, weapon, ammoUI.
class LevelAmmoController : public Component, public IPuzzleLevelLoseCondition, public IPuzzleLevelReviveReaction {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void SpendAmmo();
    void OnNoAmmo();
    void OnRevive() override;

private:
    Routine LoseLater();

    float _loseAmmoDelay = 2;
    int _reviveAmmo = 0;
    Ref<LevelAmmo> _ammo;
    Ref<PuzzleRangePickableWeapon> _weapon;
    Ref<LevelAmmoUI> _ammoUI;
};

// A row of bullet icons, one for each left. Fields: defaultbulletAmount (icons in the row), bulletPrefab,
// bulletsParent.
class LevelAmmoUI : public UIWindow,
                    public IPuzzleLevelWinReaction,
                    public IPuzzleLevelReviveReaction,
                    public IPuzzleLevelLoseReaction {
public:
    void Describe(Fields& fields) override;

    // What is more than the row holds shows as a full row.
    void DisplayAmmo(int ammo);
    void DisableAllBullets();
    void OnLevelLose() override { Hide(); }
    void OnLevelWin() override { Hide(); }
    void OnRevive() override { Show(); }

private:
    int _defaultbulletAmount = 0;
    Template<> _bulletPrefab;
    Ref<Object> _bulletsParent;
    std::vector<Ref<Object>> _bullets;
};

}  // namespace tumbleyard::Sandbox
