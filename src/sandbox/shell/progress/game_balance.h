#pragma once

#include "platform/content/data_asset.h"
#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// The experience curve. Fields: levelBaseXP (what level 1 takes), xpPerLevel (what each further level adds),
// levelDificultK (for those who tune it; nothing reads it).
class GameBalance : public DataAsset {
public:
    void Describe(Fields& fields) override;

    float LevelBaseXP = 1;
    float XPPerLevel = 0;
    float LevelDificultK = 0;
};

// Offers the balance to the scene. Fields: gameBalance.
class GeneralDataHandler : public Component {
public:
    void Describe(Fields& fields) override;

    const GameBalance& GetGameBalance() const { return *_gameBalance; }

private:
    Ref<GameBalance> _gameBalance;
};

}  // namespace tumbleyard::Sandbox
