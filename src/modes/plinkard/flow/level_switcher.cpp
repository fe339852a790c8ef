/*
 * Leads the player from level to level. StartLevel replaces the current level with a new one that
 * the factory makes from the level LevelContainer names, and that level later reports its result
 * through SwitchLevel. After a delay the result screen receives two callbacks, one to start
 * whatever level is then current and one to skip ahead. Construct and ConstructOld must both run
 * before Initialize, and Initialize before StartLevel.
 */
#include "modes/plinkard/flow/level_switcher.h"

#include "core/ads/ads_service.h"
#include "core/analytics/analytic_service.h"
#include "core/composition/game_factory.h"
#include "core/level_end/inter_level_ui.h"
#include "core/level_end/level_text_formatter.h"
#include "core/level_end/tutorial.h"
#include "modes/plinkard/audio/audio_facades.h"
#include "modes/plinkard/flow/background_image_setter.h"
#include "modes/plinkard/flow/level_container.h"
#include "modes/plinkard/flow/level_service.h"
#include "modes/plinkard/flow/player_input.h"
#include "modes/plinkard/shooter/bullets_pool.h"
#include "platform/content/fields.h"
#include "platform/ui/button.h"

namespace tumbleyard::Plinkard {

void LevelSwitcher::Describe(Fields& fields) {
    fields.Required("audioFacade", _audioFacade);
}

void LevelSwitcher::Construct(Core::GameFactory& gameFactory, Core::InterLevelUI& interLevelUI,
                              Core::Tutorial& tutorial, Core::AdsService& adsService,
                              Core::AnalyticService& analyticService) {
    _gameFactory = gameFactory;
    _interLevelUI = interLevelUI;
    _tutorial = tutorial;
    _adsService = adsService;
    _analyticService = analyticService;
}

void LevelSwitcher::ConstructOld(BulletsPool& bulletsPool, PlayerInput& input,
                                 BackgroundImageSetter& backgroundImageSetter, Button& replayButton,
                                 PlinkardProgressionRule& progressionRule) {
    _bulletsPool = bulletsPool;
    _input = input;
    _backgroundImageSetter = backgroundImageSetter;
    _replayButton = replayButton;
    _progressionRule = progressionRule;
}

void LevelSwitcher::Initialize() {
    _levelContainer = GetObject().Get<LevelContainer>();
    _levelContainer->Initialize();
    // The levels in the containers serve as models for the factory, so they are switched off, and
    // StartLevel activates the one it makes.
    _levelContainer->DeactivateLevels();
    _tutorial->Initialize();
    _interLevelUI->ProvideHelpers(*_progressionRule, std::make_unique<Core::PlainLevelTextFormatter>());
    _interLevelUI->Initialize();
    _replayButton->OnClick.Add(this, &LevelSwitcher::Replay);
    _audioFacade->PlayMusic();
}

void LevelSwitcher::StartLevel(bool hasInterstitial) {
    _bulletsPool->PushAllBullets();
    // At once, or the old level's wreckage would share a physics step with the new level.
    if (_currentLevel) _currentLevel->GetObject().DestroyNow();
    _currentLevel = _gameFactory->Create(_levelContainer->GetCurrentLevel().GetObject()).Get<LevelService>();
    _currentLevel->Activate();
    _backgroundImageSetter->SetImageByType(_currentLevel->BackgroundType());
    _currentLevel->Initialize();
    _currentLevel->ConstructOld(*this, *_bulletsPool, *_input);
    _currentLevel->StartBulletMiniGame();
    // The tutorial counts levels from 1, so with none completed it is asked about level 1.
    _tutorial->TryPlayTutorial(_levelContainer->LevelsCompleted() + 1);
    if (hasInterstitial) _adsService->TryShowInterstitial();
}

// Once a level is decided, only its result screen starts the next one.
void LevelSwitcher::Replay() {
    // The completed count has not changed, so this builds the same level afresh.
    if (_currentLevel->State() == LevelState::Playing) StartLevel(false);
}

void LevelSwitcher::SwitchLevel(bool isWin) {
    _input->SetState(InputState::Disable);
    // The index is read before AdvanceLevel raises the count, so it still means the level just
    // played. With 4 completed, the result screen gets 4, a win raises the count to 5, and the
    // event reports level 5.
    const int levelIndex = _levelContainer->LevelsCompleted();
    StartRoutine(ShowResult(isWin, levelIndex));
    if (!isWin) return;
    // A win is recorded without waiting for the result screen. SwitchScene can therefore just
    // start the current level: the next one after a win, the same one after a loss.
    _levelContainer->AdvanceLevel();
    _analyticService->SendPlinkardLevelEndEvent(levelIndex + 1);
}

Routine LevelSwitcher::ShowResult(bool isWin, int levelIndex) {
    co_await RealSeconds(_levelEndDelay);
    _interLevelUI->PlayerInterLevelSequence(
        isWin, levelIndex, [this] { SwitchScene(); }, [this] { SkipLevel(); });
}

void LevelSwitcher::SkipLevel() {
    // A loss leaves the count as it was, so skipping has to raise it here: from 4 to 5, and index
    // 5 is built.
    _levelContainer->AdvanceLevel();
    StartLevel(false);
}

Character& LevelSwitcher::GetCharacter() const {
    return _currentLevel->GetCharacter();
}

}  // namespace tumbleyard::Plinkard
