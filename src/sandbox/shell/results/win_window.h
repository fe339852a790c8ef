#pragma once

#include <vector>

#include "platform/content/template.h"
#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard {
class Slider;
class Sprite;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;
class CollectableElementUI;
class LevelMeta;
class LevelUpPanel;
class PlayerLevelSystem;
class Reloader;

// Shown after a win: fills the collectables' slots, counts up the rewards and runs the experience bar. All of that is
// only a preview, and the rewards are granted when the player leaves.
//
// Fields: one for each member from _continueButtons to _collectableSize. The location bonus is the experience, and the
// collectable bonus the soft currency.
class WinWindow : public BaseWindow {
public:
    static constexpr float SHOW_COLLECTABLE_DELAY = 0.3f;
    static constexpr float FILL_DURATION = 1.5f;
    static constexpr float SHOW_BUTTONS_DURATION = 0.75f;

    void Describe(Fields& fields) override;
    void Construct(Reloader& reloader, LevelMeta& levelMeta, PlayerLevelSystem& playerLevelSystem);
    void Start() override;

    // Adds one empty slot; for use before the window opens.
    void AddCollectables(const Sprite* sprite);
    void Open() override;

    // The offer to multiply the reward, which the game does not make: its buttons, and what follows its ad.
    void RedrawButtons(bool rewardReady);
    void OnRewardEnd(bool success);

private:
    void PrepareButtons();
    void PrepareProgression();
    void PrepareText();
    void BlockButtons() { SetButtonsInteractable(false); }
    void UnlockButtons() { SetButtonsInteractable(true); }
    void SetButtonsInteractable(bool interactable);
    void ShowButtons();

    void FillCollectables();
    void OnCollectablesFilled();
    void FillReward(bool resetNewExp);
    void CountUp(Text& counter, int from, int to);
    // `timeShare` is the part of FILL_DURATION that each stretch of the bar takes.
    void FillExperience(float experience, float timeShare);
    void ShowLevel(int level);
    bool GainsLevel() const;

    void OnContinuetClick();
    void OnHomeClick();
    void GrantRewards();

    Ref<Object> _continueButtons;
    Ref<LevelUpPanel> _levelUpPanel;
    Ref<Object> _levelCompletePanel;
    Ref<BaseButton> _adContinueButton;
    Ref<BaseButton> _continueButton;
    Ref<BaseButton> _backButton;
    Ref<BaseButton> _skipButton;
    Ref<Text> _locationBonusText;
    Ref<Text> _collectableBonusText;
    Ref<Text> _levelText;
    Ref<Text> _nextLevelText;
    Ref<Text> _adContinueButtonText;
    Ref<Slider> _currentExperience;
    Ref<Slider> _newExperience;
    Template<CollectableElementUI> _collectablePrefab;
    Ref<Object> _collectableParent;
    Vec2 _collectableSize{100, 100};

    std::vector<Ref<CollectableElementUI>> _collectableElementUis;
    Reloader* _reloader = nullptr;
    LevelMeta* _levelMeta = nullptr;
    PlayerLevelSystem* _playerLevelSystem = nullptr;

    // Where the counters start.
    int _totalExp = 0;
    int _totalSoft = 0;
    // The level and the experience within it, as the bar shows them.
    int _fakeLevel = 0;
    float _fakeExperience = 0;
    // The part of the reward that the bar has already taken in.
    int _lastExperience = 0;
    bool _leaving = false;
};

}  // namespace tumbleyard::Sandbox
