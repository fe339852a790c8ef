/*
 * Shows level, experience progress and soft balance, and redraws them together whenever one of the
 * three parameters changes. The parameters are fetched when the factory announces them, which has
 * to happen after Construct and before Start, since Start subscribes to them without a null check.
 */
#include "sandbox/shell/unlocks/user_profile_ui.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <utility>

#include "platform/content/fields.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/progress/player_level_system.h"

namespace tumbleyard::Sandbox {

std::string NumberConverter::ConvertToString(int number) {
    constexpr std::array<std::pair<int64_t, char>, 3> kUnits{{{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}}};
    // Units run from largest to smallest, so the first one that fits is the right one: 2,345,678
    // is below a billion and is shown in millions.
    for (const auto& [unit, letter] : kUnits) {
        if (number < unit) continue;
        // Counts in tenths of the unit, rounded to the nearest by adding half a unit: 1250 gives
        // (12500 + 500) / 1000 = 13, shown as 1.3K. The 64-bit arithmetic is needed because ten
        // times a large int would overflow.
        const int64_t tenths = (number * int64_t{10} + unit / 2) / unit;
        return fmt::format("{}.{}{}", tenths / 10, tenths % 10, letter);
    }
    // Reached by numbers below a thousand, negative ones included, which are printed in full.
    return std::to_string(number);
}

void UserProfileUI::Describe(Fields& fields) {
    fields.Required("softValue", _softValue);
    fields.Required("level", _level);
    fields.Required("levelProgress", _levelProgress);
}

void UserProfileUI::Construct(PlayerLevelSystem& playerLevelSystem, GameParamFactory& gameParamFactory) {
    _playerLevelSystem = &playerLevelSystem;
    _gameParamFactory = gameParamFactory;
    gameParamFactory.OnParamsCreated.Add(this, &UserProfileUI::TakeParams);
}

void UserProfileUI::TakeParams() {
    // The handler unsubscribes itself, so the parameters are taken only once.
    _gameParamFactory->OnParamsCreated.Remove(this);
    _softParam = _gameParamFactory->GetParam(ParamType::SoftValue);
    _experienceParam = _gameParamFactory->GetParam(ParamType::Experience);
    _levelParam = _gameParamFactory->GetParam(ParamType::Level);
}

void UserProfileUI::Start() {
    for (GameParam* param : {_softParam, _experienceParam, _levelParam})
        param->OnValueChange.Add(this, &UserProfileUI::Redraw);
    // Draws the initial values, since the events report only later changes.
    Redraw();
}

void UserProfileUI::Redraw() {
    _levelProgress->SetValue(
        _playerLevelSystem->GetExperienceProgressValue(_experienceParam->Value(), _levelParam->ValueInt()));
    _level->SetText(std::to_string(_levelParam->ValueInt()));
    _softValue->SetText(NumberConverter::ConvertToString(_softParam->ValueInt()));
}

}  // namespace tumbleyard::Sandbox
