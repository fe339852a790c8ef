#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tumbleyard::Core {

enum class LevelMapType { ThreeLevels, SevenLevels, Weapons };

// Says how many coins the end of a level brings. Each mode derives its own.
class ProgressionRule : public Component {
public:
    void Describe(Fields& fields) override;

    virtual int CoinsForRewardedAd() const { return _coinsForWin; }
    // By how much a rewarded ad would multiply the win, as "X2".
    virtual std::string RewardedAdText() const;
    // Draws the next reward.
    virtual void Initialize();

    int CoinsForWin() const { return _coinsForWin; }
    int CoinsForLose() const { return _coinsForLose; }
    Core::LevelMapType LevelMapType() const { return _levelMapType; }

protected:
    ProgressionRule() = default;

    int _coinsForWin = 0;
    int _coinsForLose = 0;

private:
    // A win brings at least the first and less than the second.
    int _minCoinsForWin = 1;
    int _maxCoinsForWin = 1;
    Core::LevelMapType _levelMapType{};
};

}  // namespace tumbleyard::Core
