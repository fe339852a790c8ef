/*
 * Carries the rules of a puzzle level: when it is won, what a win pays and what a loss offers. The
 * enemies' deaths raise LevelWon, while the reward part counts the gun's shots from Awake on and,
 * in OnLevelWin, turns them into lemons and fires WinSignal. The panel for a loss either raises
 * Revived or passes restart and home on to the Reloader.
 */
#include "sandbox/shell/puzzle/puzzle_level.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/render/sprite_field.h"
#include "sandbox/shell/flow/level_meta.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/puzzle/puzzle_gun.h"
#include "sandbox/shell/results/win_window.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

void PuzzleLevelLemonReward::Describe(Fields& fields) {
    fields.Optional("shotsPerLevel", _shotsPerLevel);
}

void PuzzleLevelEnemy::Describe(Fields& fields) {
    fields.Optional("character", _character);
}

// Looks on its own object when no character is set and keeps what it finds; with none there the
// result is null, which the callers skip.
Character* PuzzleLevelEnemy::GetCharacter() {
    if (!_character) {
        if (auto* own = GetObject().Find<Character>()) _character = *own;
    }
    return _character;
}

void PuzzleLevelEnemies::Describe(Fields& fields) {
    fields.Optional("enemies", _enemies);
}

void PuzzleLevelEnemies::Awake() {
    if (_enemies.empty()) InitializeEnemies();
    for (const auto& enemy : _enemies)
        if (Character* character = enemy ? enemy->GetCharacter() : nullptr)
            character->OnDie().Add(this, &PuzzleLevelEnemies::HandleEnemyDeath);
}

// An empty list gives true, yet that alone wins nothing here, as the check runs from a death.
bool PuzzleLevelEnemies::AllEnemiesAreDead() {
    for (const auto& enemy : _enemies) {
        const Character* character = enemy ? enemy->GetCharacter() : nullptr;
        if (character && !character->IsDead()) return false;
    }
    return true;
}

// Needs IsDead to hold already when OnDie is raised, or the last death would not win the level.
void PuzzleLevelEnemies::HandleEnemyDeath(BaseCharacter&) {
    if (AllEnemiesAreDead()) LevelWon.Raise();
}

void PuzzleLevelEnemies::InitializeEnemies() {
    _enemies.clear();
    for (PuzzleLevelEnemy* enemy : GetObject().FindAllInChildren<PuzzleLevelEnemy>()) _enemies.emplace_back(*enemy);
}

void PuzzleLevelLoseUI::Describe(Fields& fields) {
    fields.Required("reviveUI", _reviveUI);
    fields.Required("defaultUI", _defaultUI);
    fields.Operation("DisagreeRevive", &PuzzleLevelLoseUI::DisagreeRevive);
    fields.Operation("OnRewardEnd", &PuzzleLevelLoseUI::OnRewardEnd);
    fields.Operation("Restart", &PuzzleLevelLoseUI::Restart);
    fields.Operation("GoHome", &PuzzleLevelLoseUI::GoHome);
}

void PuzzleLevelLoseUI::Construct(LevelSetUp& setup, Reloader& reloader) {
    _levelSetUp = &setup;
    _reloader = &reloader;
}

void PuzzleLevelLoseUI::DisagreeRevive() {
    HideReviveUI();
    ShowDefaultUI();
}

void PuzzleLevelLoseUI::OnRewardEnd(bool reward) {
    if (reward) {
        Revived.Raise();
        return;
    }
    HideReviveUI();
    ShowDefaultUI();
}

void PuzzleLevelLoseUI::Restart() {
    _reloader->ReloadLocation();
}

void PuzzleLevelLoseUI::GoHome() {
    _reloader->LoadMenu();
}

void LevelRewardConditions::Describe(Fields& fields) {
    fields.Required("rewardConfigs", _rewardConfigs);
    fields.Required("shotsPerLevel", _shotsPerLevel);
    fields.Required("sprite", _sprite);
}

void LevelRewardConditions::Construct(WinWindow& winWindow, LevelMeta& levelMeta, SignalBus& signalBus) {
    _winWindow = &winWindow;
    _levelMeta = &levelMeta;
    _signalBus = &signalBus;
}

void LevelRewardConditions::Awake() {
    // Only the first gun found is counted.
    if (auto* gun = GetWorld().FindFirst<PuzzleRangePickableWeapon>())
        gun->Shooted.Add(this, &LevelRewardConditions::HandleShot);
}

// The slots must exist before the win window opens, because it fills no more collectables than it
// has slots.
void LevelRewardConditions::Start() {
    for (int i = 0; i < kLemons; ++i) _winWindow->AddCollectables(_sprite);
}

void LevelRewardConditions::OnLevelWin() {
    // The lemons go first: WinSignal opens the window, which reads its totals from LevelMeta.
    GiveLemonsBasedOnShots();
    _signalBus->Fire<WinSignal>();
}

void LevelRewardConditions::GiveLemonsBasedOnShots() {
    // With _shotsPerLevel at 2, up to 2 shots pay three lemons, 3 pay two, and 4 or more pay one.
    if (_shotsDone <= _shotsPerLevel) {
        GiveLemons(3);
    } else if (_shotsDone == _shotsPerLevel + 1) {
        GiveLemons(2);
    } else {
        GiveLemons(1);
    }
}

void LevelRewardConditions::GiveLemons(int amount) {
    for (int id = 0; id < amount; ++id) _levelMeta->AddCollectableReward(_rewardConfigs, id);
}

}  // namespace tumbleyard::Sandbox
