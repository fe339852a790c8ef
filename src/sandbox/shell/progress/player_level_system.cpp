/*
 * Spends gathered experience on levels, one after another, until what is left is below the next
 * requirement. The factory owns both parameters, and they are fetched only when it raises
 * OnParamsCreated, so Level(), Experience() and AddExperience() must wait for that. The
 * requirement is cached and has to be recalculated whenever the level changes.
 */
#include "sandbox/shell/progress/player_level_system.h"

#include <fmt/core.h>

#include "platform/base/log.h"
#include "sandbox/shell/progress/game_balance.h"
#include "sandbox/shell/progress/game_param_factory.h"

namespace tumbleyard::Sandbox {

namespace {

// Still fits an int.
constexpr float kMostRequired = 2e9f;

}  // namespace

void PlayerLevelSystem::Construct(GameParamFactory& gameParamFactory, GeneralDataHandler& generalDataHandler) {
    _gameParamFactory = gameParamFactory;
    _gameBalance = &generalDataHandler.GetGameBalance();
    gameParamFactory.OnParamsCreated.Add(this, &PlayerLevelSystem::TakeParams);
}

void PlayerLevelSystem::TakeParams() {
    _gameParamFactory->OnParamsCreated.Remove(this);
    _levelParam = _gameParamFactory->GetParam(ParamType::Level);
    _experienceParam = _gameParamFactory->GetParam(ParamType::Experience);
    _experienceToNextLevel = CalculateExperienceForNextLevel(Level());
}

// Grows linearly and rounds up: with a base of 100 and 50 per level, level 3 needs 100 + 50 * 2 =
// 200. The cap comes before the cast because a float beyond int's range has no defined conversion.
int PlayerLevelSystem::CalculateExperienceForNextLevel(int level) const {
    const float required = _gameBalance->LevelBaseXP + _gameBalance->XPPerLevel * static_cast<float>(level - 1);
    return static_cast<int>(std::ceil(std::min(required, kMostRequired)));
}

float PlayerLevelSystem::GetExperienceProgressValue(float delta, int level) const {
    return delta / static_cast<float>(CalculateExperienceForNextLevel(level < 0 ? Level() : level));
}

void PlayerLevelSystem::AddExperience(int amount) {
    _experienceParam->ChangeValue(amount);
    while (Experience() >= _experienceToNextLevel) LevelUp();
}

void PlayerLevelSystem::LevelUp() {
    // Pays the old requirement, so it must run before the recalculation. If levels 1 and 2 need
    // 100 and 150, 260 points at level 1 become 160, then 10 at level 3.
    _experienceParam->ChangeValue(-_experienceToNextLevel);
    _levelParam->ChangeValue(1);
    _experienceToNextLevel = CalculateExperienceForNextLevel(Level());
    Log::Info(fmt::format("Congratulations! You've reached level {} and earned a new reward!", Level()));
}

}  // namespace tumbleyard::Sandbox
