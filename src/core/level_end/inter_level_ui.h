#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/composition/lifecycle.h"
#include "core/level_end/level_text_formatter.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

class CoinsService;
class InterLevelAudioFacade;
class LoseScreen;
class ProgressionRule;
class SceneLoader;
class Screen;
class WinScreen;

// Pays out a level's coins and runs the screens between levels, with the mode's own canvas hidden meanwhile.
class InterLevelUI : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(CoinsService& coinsService, SceneLoader& sceneLoader);

    // The mode calls these two once, before any sequence.
    void ProvideHelpers(ProgressionRule& rewardRule, std::unique_ptr<LevelTextFormatter> levelTextFormatter);
    void Initialize() override;

    // `callback` runs when the player has closed the screen. No screen offers a skip, so the last action never runs.
    void PlayerInterLevelSequence(bool hasWon, int levelNumber, std::function<void()> callback,
                                  const std::function<void()>& loseRewardedCallback = {});
    void PrepareForSequence(int levelNumber);
    // Shows each screen when the one before has closed. Throws std::out_of_range when there is none.
    void PlayScreenSequence(std::function<void()> finalCallback, const std::vector<Ref<Screen>>& screens);
    int GetCurrentViewLevelNumber() const { return _currentLevelNumber; }

    void ExitToReception();
    void ExitOrExecuteCallback(const std::function<bool()>& decision, const std::function<void()>& callback);

private:
    void PlaySequenceStep(size_t screenIndex, const std::function<void()>& finalCallback,
                          const std::vector<Ref<Screen>>& screens);
    void DeactivateMainCanvas();
    void ReactivateMainCanvas();

    Ref<WinScreen> _winScreen;
    Ref<LoseScreen> _loseScreen;
    Ref<InterLevelAudioFacade> _audioFacade;
    // Optional.
    Ref<Object> _mainCanvas;
    CoinsService* _coinsService = nullptr;
    Ref<SceneLoader> _sceneLoader;
    Ref<ProgressionRule> _progressionRule;
    std::unique_ptr<LevelTextFormatter> _currentLevelTextFormatter;
    int _currentLevelNumber = 0;
};

}  // namespace tumbleyard::Core
