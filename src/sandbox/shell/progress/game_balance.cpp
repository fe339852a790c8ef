#include "sandbox/shell/progress/game_balance.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void GameBalance::Describe(Fields& fields) {
    fields.Required("levelBaseXP", LevelBaseXP);
    fields.Check("levelBaseXP", LevelBaseXP >= 1, "must be at least 1");
    fields.Required("xpPerLevel", XPPerLevel);
    fields.Check("xpPerLevel", XPPerLevel >= 0, "must not be negative, or a late level would take no experience");
    fields.Optional("levelDificultK", LevelDificultK);
}

void GeneralDataHandler::Describe(Fields& fields) {
    fields.Required("gameBalance", _gameBalance);
}

}  // namespace tumbleyard::Sandbox
