/*
 * Works on a copy of the saved location records. When a location is loaded, its record is copied
 * out as the current one; collectables are then weighed against that copy, and ApplyReward changes
 * it, writes it back to the list and saves. What was paid for is marked in the record, and that
 * mark is what keeps a later win from paying for it again.
 */
#include "sandbox/shell/flow/level_meta.h"

#include <algorithm>

#include "platform/inject/signal_bus.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/progress/player_level_system.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

namespace {

int SumOf(const std::vector<RewardConfig>& rewards, ParamType type) {
    int sum = 0;
    for (const RewardConfig& reward : rewards)
        if (reward.Type == type) sum += reward.Value;
    return sum;
}

}  // namespace

void LevelMeta::Construct(SignalBus& signalBus, DataLoader& dataLoader, LocationLoader& locationLoader,
                          GameParamFactory& gameParamFactory, PlayerLevelSystem& playerLevelSystem) {
    _signalBus = &signalBus;
    _dataLoader = &dataLoader;
    _locationLoader = locationLoader;
    _gameParamFactory = gameParamFactory;
    _playerLevelSystem = &playerLevelSystem;
    locationLoader.OnLevelLoaded.Add(this, &LevelMeta::OnLevelLoaded);
}

void LevelMeta::Initialize() {
    _signalBus->Subscribe<SaveSignal>(this, &LevelMeta::Save);
    _levelDatas = _dataLoader->GetSnapshot().LevelDataList.Levels;
    // Comes last: it may load a location at once, and OnLevelLoaded then looks for its record in
    // the list filled above.
    _locationLoader->Initialize();
}

void LevelMeta::OnLevelLoaded(const LevelConfig& config) {
    _levelConfig = config;
    _currentLevelData = RecordOf(config.ID);
}

void LevelMeta::AddCollectableReward(const std::vector<RewardConfig>& rewards, int id) {
    // The total counts a collectable of an earlier run too, but only one that the record lacks is
    // kept for payment.
    ++_totalCollectable;
    if (!WasCollected(id)) _collectableDatas.push_back({id, rewards});
}

int LevelMeta::GetTotalReward(ParamType type) const {
    // A win outside a location (a test yard) pays only for what was gathered.
    int total = !_levelConfig || _currentLevelData.IsCompleted ? 0 : SumOf(_levelConfig->Rewards, type);
    for (const CollectableRewards& collectable : _collectableDatas)
        if (!WasCollected(collectable.ID)) total += SumOf(collectable.Rewards, type);
    // Say the location pays 100 and two new collectables 10 each: the first win gives 120, or 240
    // when increased. A later win with one new collectable gives 10, or 20.
    return _increaseReward ? total * INCREASE_REWARD_K : total;
}

void LevelMeta::ApplyReward() {
    // Both amounts are worked out before the record is marked below; after that, GetTotalReward
    // would leave them out.
    _playerLevelSystem->AddExperience(GetTotalReward(ParamType::Experience));
    _gameParamFactory->GetParam(ParamType::SoftValue)->ChangeValue(GetTotalReward(ParamType::SoftValue));
    _currentLevelData.IsCompleted = true;
    for (const CollectableRewards& collectable : _collectableDatas)
        if (!WasCollected(collectable.ID)) _currentLevelData.CompletedCollectables.push_back(collectable.ID);
    // The current record is a copy, so the list that Save hands over learns of the win only here.
    RecordOf(_currentLevelData.ID) = _currentLevelData;
    _dataLoader->Save();
}

LevelData& LevelMeta::RecordOf(int id) {
    for (LevelData& record : _levelDatas)
        if (record.ID == id) return record;
    // A location met for the first time gets an empty record. Adding it may move the others, so a
    // reference from an earlier call must not be kept.
    return _levelDatas.emplace_back(LevelData{.ID = id});
}

bool LevelMeta::WasCollected(int id) const {
    const std::vector<int>& collected = _currentLevelData.CompletedCollectables;
    return std::find(collected.begin(), collected.end(), id) != collected.end();
}

void LevelMeta::Save() {
    _dataLoader->SaveLevelData(_levelDatas);
}

}  // namespace tumbleyard::Sandbox
