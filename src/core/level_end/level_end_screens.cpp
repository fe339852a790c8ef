/*
 * Fills in and opens the screens for a won or lost level. The caller hands over the audio facade
 * and sets the reward texts, then calls Activate with the level, which writes the header, opens
 * the screen and plays the win or lose sound. The buttons are exposed as named operations.
 */
#include "core/level_end/level_end_screens.h"

#include "core/audio/global_audio.h"
#include "core/level_end/level_text_formatter.h"
#include "core/level_end/progression_rule.h"
#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard::Core {

void LevelEndScreen::Describe(Fields& fields) {
    AnimatedScreen::Describe(fields);
    fields.Required("levelHeader", _levelHeader);
    fields.Required("coinsText", _coinsText);
}

void LevelEndScreen::SetAudioFacade(InterLevelAudioFacade& audioFacade) {
    _audioFacade = audioFacade;
}

void LevelEndScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    // The header is written before the screen opens, so it does not appear with the last level's
    // text.
    _levelHeader->SetText(formatter.Format(levelNumber));
    AnimatedScreen::Activate();
}

void LevelEndScreen::ShowCoins(int coins) {
    _coinsText->SetText("+" + std::to_string(coins));
}

void WinScreen::Describe(Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Required("rewardedButtonText", _rewardedButtonText);
    fields.Operation("OnNextButtonPressed", &WinScreen::OnNextButtonPressed);
}

void WinScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    LevelEndScreen::Activate(levelNumber, formatter);
    // Needs SetAudioFacade to have been called.
    _audioFacade->PlayWin();
}

void WinScreen::SetRewardTexts(const ProgressionRule& rewardRule) {
    // Both texts come from the rule's current draw, so the rule must be initialised first. A win
    // of 25 shows as "+25".
    ShowCoins(rewardRule.CoinsForWin());
    _rewardedButtonText->SetText(rewardRule.RewardedAdText());
}

void LoseScreen::Describe(Fields& fields) {
    LevelEndScreen::Describe(fields);
    fields.Operation("OnRestartButtonPressed", &LoseScreen::OnRestartButtonPressed);
}

void LoseScreen::Activate(int levelNumber, const LevelTextFormatter& formatter) {
    LevelEndScreen::Activate(levelNumber, formatter);
    _audioFacade->PlayLose();
}

void LoseScreen::SetRewardText(const ProgressionRule& rewardRule) {
    // The base rule sets the coins for a loss to 0, which shows as "+0".
    ShowCoins(rewardRule.CoinsForLose());
}

}  // namespace tumbleyard::Core
