#pragma once

#include <vector>

#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/puzzle/ammo.h"

namespace tumbleyard {
class SignalBus;
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseCharacter;
class Character;
class LevelMeta;
class LevelSetUp;
class Reloader;
class WinWindow;

// Marks the root of a puzzle level.
class PuzzleLevel : public Component {};

// Says how many shots a level allows for its full reward, for readers of the level; the reward rule has its own.
// Fields: shotsPerLevel.
class PuzzleLevelLemonReward : public Component {
public:
    void Describe(Fields& fields) override;

private:
    int _shotsPerLevel = 0;
};

// One of the characters that must die. Fields: character; without it, the one on its object.
class PuzzleLevelEnemy : public Component {
public:
    void Describe(Fields& fields) override;
    Character* GetCharacter();

private:
    Ref<Character> _character;
};

// Wins the level when the last listed enemy dies. An enemy that is gone counts as dead. Fields: enemies.
class PuzzleLevelEnemies : public Component, public IPuzzleLevelWinCondition {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    bool AllEnemiesAreDead();
    void HandleEnemyDeath(BaseCharacter& character);
    void InitializeEnemies();

private:
    std::vector<Ref<PuzzleLevelEnemy>> _enemies;
};

// The level's own panel after a loss: the revive offer, or the plain panel with a restart and the way home.
//
// Fields: reviveUI, defaultUI. Operations: DisagreeRevive, OnRewardEnd (true revives), Restart, GoHome.
class PuzzleLevelLoseUI : public UIWindow,
                          public IPuzzleLevelLoseReaction,
                          public IPuzzleLevelReviveCondition,
                          public IPuzzleLevelReviveReaction {
public:
    void Describe(Fields& fields) override;
    void Construct(LevelSetUp& setup, Reloader& reloader);

    void OnLevelLose() override { ShowReviveUI(); }
    void OnRevive() override { HideReviveUI(); }
    void ShowReviveUI() { _reviveUI->SetActive(true); }
    void HideReviveUI() { _reviveUI->SetActive(false); }
    void ShowDefaultUI() { _defaultUI->SetActive(true); }
    void HideDefaultUI() { _defaultUI->SetActive(false); }
    void DisagreeRevive();
    void OnRewardEnd(bool reward);
    void Restart();
    void GoHome();

private:
    Ref<Object> _reviveUI;
    Ref<Object> _defaultUI;
    LevelSetUp* _levelSetUp = nullptr;
    Reloader* _reloader = nullptr;
};

// The level's own panel after a win.
class PuzzleLevelWinUI : public UIWindow, public IPuzzleLevelWinReaction {
public:
    void OnLevelWin() override { Show(); }
};

// Pays a win with one to three lemons by the shots it took, and ends the location.
//
// Fields: rewardConfigs (what one lemon pays), shotsPerLevel (allowed for all three), sprite (of a lemon's slot).
class LevelRewardConditions : public Component, public IPuzzleLevelWinReaction {
public:
    static constexpr int kLemons = 3;

    void Describe(Fields& fields) override;
    void Construct(WinWindow& winWindow, LevelMeta& levelMeta, SignalBus& signalBus);
    void Awake() override;
    void Start() override;

    void HandleShot() { ++_shotsDone; }
    void OnLevelWin() override;
    void GiveLemonsBasedOnShots();
    void GiveLemons(int amount);

private:
    std::vector<RewardConfig> _rewardConfigs;
    int _shotsPerLevel = 0;
    const Sprite* _sprite = nullptr;
    WinWindow* _winWindow = nullptr;
    LevelMeta* _levelMeta = nullptr;
    SignalBus* _signalBus = nullptr;
    int _shotsDone = 0;
};

}  // namespace tumbleyard::Sandbox
