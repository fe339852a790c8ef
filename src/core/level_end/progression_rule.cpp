/*
 * Draws the coins for a level's end and words the rewarded ad's multiplier from that draw.
 */
#include "core/level_end/progression_rule.h"

#include <fmt/core.h>

#include "platform/content/fields.h"

namespace tumbleyard::Core {

void ProgressionRule::Describe(Fields& fields) {
    fields.Required("minCoinsForWin", _minCoinsForWin);
    fields.Required("maxCoinsForWin", _maxCoinsForWin);
    fields.Optional("levelMapType", _levelMapType);
    fields.Check("minCoinsForWin", _minCoinsForWin > 0, "must be at least 1");
}

std::string ProgressionRule::RewardedAdText() const {
    const auto win = static_cast<float>(_coinsForWin);
    // A win of 50 with 50 more for the ad gives (50 + 50) / 50, "X2". Floats keep a fraction, so
    // 25 more would give "X1.5". The win must not be 0, so Initialize comes first.
    return fmt::format("X{}", (static_cast<float>(CoinsForRewardedAd()) + win) / win);
}

void ProgressionRule::Initialize() {
    _coinsForWin = Rng().Range(_minCoinsForWin, _maxCoinsForWin);
    _coinsForLose = 0;
}

}  // namespace tumbleyard::Core
