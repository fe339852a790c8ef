#pragma once

#include <vector>

#include "platform/inject/container.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/progress/snapshot.h"

namespace tumbleyard {
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DataLoader;
class GameParamFactory;
class LocationLoader;
class PlayerLevelSystem;

struct CollectableRewards {
    int ID = 0;
    std::vector<RewardConfig> Rewards;
};

// Keeps the progress record of the current location, and works out and grants what it pays. Nothing pays twice.
class LevelMeta : public Tracked, public IStartUp {
public:
    static constexpr int INCREASE_REWARD_K = 2;

    void Construct(SignalBus& signalBus, DataLoader& dataLoader, LocationLoader& locationLoader,
                   GameParamFactory& gameParamFactory, PlayerLevelSystem& playerLevelSystem);
    // Also has the scene's first location loaded.
    void Initialize() override;

    // The collectables of this run, those of them that are new, and those that earlier runs were paid for.
    int TotalCollectable() const { return _totalCollectable; }
    int NewCollectableCount() const { return static_cast<int>(_collectableDatas.size()); }
    int AlreadyCollected() const { return static_cast<int>(_currentLevelData.CompletedCollectables.size()); }
    int IncreaseRewardK() const { return INCREASE_REWARD_K; }

    void AddCollectableReward(const std::vector<RewardConfig>& rewards, int id);
    int GetTotalReward(ParamType type) const;
    void IncreaseReward() { _increaseReward = true; }
    // Pays, marks the location completed and saves.
    void ApplyReward();

private:
    void OnLevelLoaded(const LevelConfig& config);
    LevelData& RecordOf(int id);
    bool WasCollected(int id) const;
    void Save();

    SignalBus* _signalBus = nullptr;
    DataLoader* _dataLoader = nullptr;
    Ref<LocationLoader> _locationLoader;
    Ref<GameParamFactory> _gameParamFactory;
    PlayerLevelSystem* _playerLevelSystem = nullptr;

    Ref<const LevelConfig> _levelConfig;
    std::vector<LevelData> _levelDatas;
    LevelData _currentLevelData;
    std::vector<CollectableRewards> _collectableDatas;
    bool _increaseReward = false;
    int _totalCollectable = 0;
};

}  // namespace tumbleyard::Sandbox
