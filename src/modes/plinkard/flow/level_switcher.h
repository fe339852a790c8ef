/*
 * Holds the level being played and the partners needed to replace it. Shared services arrive
 * through Construct and objects of the scene through ConstructOld. From then on control goes round
 * in a circle: StartLevel opens a level, the level calls SwitchLevel when it is decided, and the
 * result screen leads back to StartLevel.
 */
#pragma once

#include "core/composition/lifecycle.h"
#include "core/level_end/progression_rule.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Button;
}  // namespace tumbleyard

namespace tumbleyard::Core {
class AdsService;
class AnalyticService;
class GameFactory;
class InterLevelUI;
class Tutorial;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class BackgroundImageSetter;
class BulletsPool;
class Character;
class GeneralAudioFacade;
class LevelContainer;
class LevelService;
class PlayerInput;

// The mode's coin reward.
class PlinkardProgressionRule : public Core::ProgressionRule {};

// Builds each level, and leads from its end through the result screen to the next. Needs a LevelContainer beside it.
class LevelSwitcher : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::GameFactory& gameFactory, Core::InterLevelUI& interLevelUI, Core::Tutorial& tutorial,
                   Core::AdsService& adsService, Core::AnalyticService& analyticService);
    void ConstructOld(BulletsPool& bulletsPool, PlayerInput& input, BackgroundImageSetter& backgroundImageSetter,
                      Button& replayButton, PlinkardProgressionRule& progressionRule);
    void Initialize() override;

    // An interstitial is requested after the new level is set up, and only on the way through
    // SwitchScene; the first start, a replay and a skip pass false.
    void StartLevel(bool hasInterstitial);
    void SwitchLevel(bool isWin);
    // Needs a started level. Each level creates its own character, so ask again after a change of
    // level.
    Character& GetCharacter() const;

private:
    // Real seconds in which the player watches the outcome.
    static constexpr float _levelEndDelay = 2.6f;

    void Replay();
    // The index is passed in because a win raises the completed count while this waits.
    Routine ShowResult(bool isWin, int levelIndex);
    void SwitchScene() { StartLevel(true); }
    void SkipLevel();

    Ref<GeneralAudioFacade> _audioFacade;
    Ref<LevelContainer> _levelContainer;
    Ref<Core::GameFactory> _gameFactory;
    Ref<Core::InterLevelUI> _interLevelUI;
    Ref<Core::Tutorial> _tutorial;
    Ref<Core::AdsService> _adsService;
    Ref<Core::AnalyticService> _analyticService;
    // Empty until the first StartLevel; each later one destroys the level held here before it
    // stores the next.
    Ref<LevelService> _currentLevel;
    Ref<Button> _replayButton;
    Ref<PlinkardProgressionRule> _progressionRule;
    Ref<BackgroundImageSetter> _backgroundImageSetter;
    Ref<BulletsPool> _bulletsPool;
    Ref<PlayerInput> _input;
};

}  // namespace tumbleyard::Plinkard
