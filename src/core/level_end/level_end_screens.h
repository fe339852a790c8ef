/*
 * Declares a common level-end screen and its win and lose variants, which add their own sound and
 * reward text. Their buttons only close the screen; what follows is up to the deactivation
 * callback that InterLevelUI sets.
 */
#pragma once

#include "core/screens/screen.h"

namespace tumbleyard {
class Text;
}

namespace tumbleyard::Core {

class InterLevelAudioFacade;
class LevelTextFormatter;
class ProgressionRule;

// A screen between levels, with the level's name and the coins it brought.
class LevelEndScreen : public AnimatedScreen {
public:
    void Describe(Fields& fields) override;
    void SetAudioFacade(InterLevelAudioFacade& audioFacade);

    using AnimatedScreen::Activate;
    // An overload with its own parameters, not an override of the plain Activate(). It would hide
    // the inherited one without the using-declaration above, which the derived screens repeat for
    // the same reason.
    virtual void Activate(int levelNumber, const LevelTextFormatter& formatter);

protected:
    void ShowCoins(int coins);

    // Not owned here. The derived screens use it in Activate.
    Ref<InterLevelAudioFacade> _audioFacade;

private:
    Ref<Text> _levelHeader;
    Ref<Text> _coinsText;
};

// Shown after a won level.
class WinScreen : public LevelEndScreen {
public:
    void Describe(Fields& fields) override;

    using LevelEndScreen::Activate;
    void Activate(int levelNumber, const LevelTextFormatter& formatter) override;
    void SetRewardTexts(const ProgressionRule& rewardRule);
    void OnNextButtonPressed() { Deactivate(); }

private:
    Ref<Text> _rewardedButtonText;
};

// Shown after a lost level.
class LoseScreen : public LevelEndScreen {
public:
    void Describe(Fields& fields) override;

    using LevelEndScreen::Activate;
    void Activate(int levelNumber, const LevelTextFormatter& formatter) override;
    void SetRewardText(const ProgressionRule& rewardRule);
    void OnRestartButtonPressed() { Deactivate(); }
};

}  // namespace tumbleyard::Core
