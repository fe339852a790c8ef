/*
 * Takes the player from a finished level to the next step. A sequence draws the reward, pays it,
 * fills in the matching screen and shows it; closing the last screen runs the caller's callback
 * and brings the main canvas back. Construct, ProvideHelpers and Initialize must all have run
 * first, since the sequence uses the wallet, the rule, the formatter and the screens' audio.
 */
#include "core/level_end/inter_level_ui.h"

#include <stdexcept>

#include "core/audio/global_audio.h"
#include "core/coins/coins_service.h"
#include "core/level_end/level_end_screens.h"
#include "core/level_end/progression_rule.h"
#include "core/scenes/scene_loader.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void InterLevelUI::Describe(Fields& fields) {
    fields.Required("winScreen", _winScreen);
    fields.Required("loseScreen", _loseScreen);
    fields.Required("audioFacade", _audioFacade);
    fields.Optional("mainCanvas", _mainCanvas);
    fields.Operation("ExitToReception", &InterLevelUI::ExitToReception);
}

void InterLevelUI::Construct(CoinsService& coinsService, SceneLoader& sceneLoader) {
    _coinsService = &coinsService;
    _sceneLoader = sceneLoader;
}

void InterLevelUI::ProvideHelpers(ProgressionRule& rewardRule, std::unique_ptr<LevelTextFormatter> levelTextFormatter) {
    _progressionRule = rewardRule;
    _currentLevelTextFormatter = std::move(levelTextFormatter);
}

void InterLevelUI::Initialize() {
    // Both screens play their sound through the facade as they activate, so they need it before
    // the first sequence.
    _winScreen->SetAudioFacade(*_audioFacade);
    _loseScreen->SetAudioFacade(*_audioFacade);
}

void InterLevelUI::PlayerInterLevelSequence(bool hasWon, int levelNumber, std::function<void()> callback,
                                            const std::function<void()>& /*loseRewardedCallback*/) {
    // This draws the reward, so it must come before the coins are read. The payment and the
    // screen's text then use the same draw.
    PrepareForSequence(levelNumber);
    if (hasWon) {
        // The coins are paid before the screen opens, so they do not depend on the player closing
        // it.
        _coinsService->AddCoins(_progressionRule->CoinsForWin());
        _winScreen->SetRewardTexts(*_progressionRule);
        PlayScreenSequence(std::move(callback), {_winScreen});
    } else {
        _coinsService->AddCoins(_progressionRule->CoinsForLose());
        _loseScreen->SetRewardText(*_progressionRule);
        PlayScreenSequence(std::move(callback), {_loseScreen});
    }
}

void InterLevelUI::PrepareForSequence(int levelNumber) {
    _currentLevelNumber = levelNumber;
    _progressionRule->Initialize();
}

void InterLevelUI::PlayScreenSequence(std::function<void()> finalCallback, const std::vector<Ref<Screen>>& screens) {
    if (screens.empty()) throw std::out_of_range("A sequence needs at least one screen");
    if (!_currentLevelTextFormatter) throw std::logic_error("ProvideHelpers must come before a sequence");
    DeactivateMainCanvas();
    // The callback may be empty. It runs while the main canvas is still hidden.
    const auto finish = [this, callback = std::move(finalCallback)] {
        if (callback) callback();
        ReactivateMainCanvas();
    };
    PlaySequenceStep(0, finish, screens);
}

void InterLevelUI::PlaySequenceStep(size_t screenIndex, const std::function<void()>& finalCallback,
                                    const std::vector<Ref<Screen>>& screens) {
    Screen& screen = *screens[screenIndex];
    if (screenIndex + 1 < screens.size()) {
        // The lambda copies the list and the callback, because the caller's list may be a
        // temporary that is gone when the screen closes. With two screens, step 0 makes the first
        // one start step 1; there 1 + 1 is not below 2, so the second one gets the final callback.
        screen.OnDeactivationCallback = [=, this] { PlaySequenceStep(screenIndex + 1, finalCallback, screens); };
    } else {
        screen.OnDeactivationCallback = finalCallback;
    }

    // Level-end screens have their own Activate that takes the level and the formatter; other
    // screens use the plain one.
    if (auto* levelEnd = dynamic_cast<LevelEndScreen*>(&screen)) {
        levelEnd->Activate(_currentLevelNumber, *_currentLevelTextFormatter);
    } else {
        screen.Activate();
    }
}

void InterLevelUI::ExitToReception() {
    _sceneLoader->Load(LoadableScene::Menu);
}

void InterLevelUI::ExitOrExecuteCallback(const std::function<bool()>& decision, const std::function<void()>& callback) {
    // An empty decision throws std::bad_function_call, and so does an empty callback once the
    // decision is false.
    if (decision()) {
        ExitToReception();
    } else {
        callback();
    }
}

void InterLevelUI::DeactivateMainCanvas() {
    if (_mainCanvas) _mainCanvas->SetActive(false);
}

void InterLevelUI::ReactivateMainCanvas() {
    if (_mainCanvas) _mainCanvas->SetActive(true);
}

}  // namespace tumbleyard::Core
