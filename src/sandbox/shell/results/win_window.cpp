/*
 * Plays the rewards of a won level as an animation and grants them only when the player leaves.
 * Open resets the view, then FillCollectables, OnCollectablesFilled, FillReward and FillExperience
 * follow one another through delayed calls and tweens, with the buttons blocked while the
 * experience bar runs. The bar works on _fakeExperience and _fakeLevel, copies that leave the
 * player's stored progress alone. GainsLevel compares that copy with the stored level to decide
 * whether the level-up panel comes first, and GrantRewards hands out the rewards on both ways out.
 */
#include "sandbox/shell/results/win_window.h"

#include <algorithm>
#include <cmath>

#include "platform/content/fields.h"
#include "platform/services/translations.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tweens.h"
#include "sandbox/shell/collectables/collectable_element_ui.h"
#include "sandbox/shell/flow/level_meta.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/progress/player_level_system.h"
#include "sandbox/shell/results/level_up_panel.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void WinWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("continueButtons", _continueButtons);
    fields.Required("levelUpPanel", _levelUpPanel);
    fields.Required("levelCompletePanel", _levelCompletePanel);
    fields.Required("adContinueButton", _adContinueButton);
    fields.Required("continueButton", _continueButton);
    fields.Required("backButton", _backButton);
    fields.Required("skipButton", _skipButton);
    fields.Required("locationBonusText", _locationBonusText);
    fields.Required("collectableBonusText", _collectableBonusText);
    fields.Required("levelText", _levelText);
    fields.Required("nextLevelText", _nextLevelText);
    fields.Required("adContinueButtonText", _adContinueButtonText);
    fields.Required("currentExperience", _currentExperience);
    fields.Required("newExperience", _newExperience);
    fields.Required("collectablePrefab", _collectablePrefab);
    fields.Required("collectableParent", _collectableParent);
    fields.Optional("collectableSize", _collectableSize);
}

void WinWindow::Construct(Reloader& reloader, LevelMeta& levelMeta, PlayerLevelSystem& playerLevelSystem) {
    _reloader = &reloader;
    _levelMeta = &levelMeta;
    _playerLevelSystem = &playerLevelSystem;
}

void WinWindow::Start() {
    _skipButton->OnClick.Add(this, &WinWindow::OnContinuetClick);
    _continueButton->OnClick.Add(this, &WinWindow::OnContinuetClick);
    _backButton->OnClick.Add(this, &WinWindow::OnHomeClick);
}

// Call before Open, which fills only slots that exist; the order of the calls is the order of
// filling.
void WinWindow::AddCollectables(const Sprite* sprite) {
    auto& slot = DIContainerRef::GetContainer().Instantiate(_collectablePrefab, {.parent = _collectableParent});
    slot.RectTransform().SetSize(_collectableSize);
    slot.SetSprite(sprite);
    _collectableElementUis.emplace_back(slot);
}

void WinWindow::Open() {
    BaseWindow::Open();
    PrepareButtons();
    RedrawButtons(false);
    PrepareProgression();
    PrepareText();
    BlockButtons();
    // Goes last because, with no slot waiting, it runs the whole reward step at once. That step
    // needs the _fakeLevel set by PrepareText, and its unlocking would be undone by a later
    // BlockButtons.
    FillCollectables();
}

void WinWindow::RedrawButtons(bool rewardReady) {
    _adContinueButton->GetObject().SetActive(rewardReady);
    _skipButton->GetObject().SetActive(rewardReady);
    _continueButton->GetObject().SetActive(!rewardReady);
    if (!rewardReady) return;
    const int offer = _levelMeta->GetTotalReward(ParamType::SoftValue) * _levelMeta->IncreaseRewardK();
    _adContinueButtonText->SetText(Use<Translations>().Format("GET {0}", offer));
}

void WinWindow::OnRewardEnd(bool success) {
    if (!success) return;
    RedrawButtons(false);
    // The totals are kept before IncreaseReward, so that the counters run on from the old amounts
    // and not from zero.
    _totalExp = _levelMeta->GetTotalReward(ParamType::Experience);
    _totalSoft = _levelMeta->GetTotalReward(ParamType::SoftValue);
    _levelMeta->IncreaseReward();
    FillReward(false);
}

void WinWindow::PrepareButtons() {
    _continueButtons->SetLocalScale({0, 0});
    _backButton->GetObject().SetLocalScale({0, 0});
}

void WinWindow::PrepareProgression() {
    _fakeExperience = static_cast<float>(_playerLevelSystem->Experience());
    _currentExperience->SetValue(
        _playerLevelSystem->GetExperienceProgressValue(_fakeExperience, _playerLevelSystem->Level()));
    _newExperience->SetValue(0);
}

void WinWindow::PrepareText() {
    ShowLevel(_playerLevelSystem->Level());
    _totalExp = _totalSoft = 0;
    _locationBonusText->SetText("0");
    _collectableBonusText->SetText("0");
}

void WinWindow::SetButtonsInteractable(bool interactable) {
    for (BaseButton* button : {_backButton, _skipButton, _adContinueButton, _continueButton})
        button->SetInteractable(interactable);
}

void WinWindow::ShowButtons() {
    TweenScale(*_continueButtons, 1, SHOW_BUTTONS_DURATION).SetEase(Ease::OutBack);
    TweenScale(_backButton->GetObject(), 1, SHOW_BUTTONS_DURATION).SetEase(Ease::OutBack);
}

void WinWindow::FillCollectables() {
    const int count = std::min(_levelMeta->TotalCollectable(), static_cast<int>(_collectableElementUis.size()));
    // With 3 collectables and 1 already collected, slot 0 fills directly, slot 1 after a delay of
    // 0 and slot 2 after one SHOW_COLLECTABLE_DELAY.
    const int known = std::min(_levelMeta->AlreadyCollected(), count);
    for (int i = 0; i < known; ++i) _collectableElementUis[i]->Fill();
    for (int i = known; i < count; ++i) {
        DelayedCall(this, static_cast<float>(i - known) * SHOW_COLLECTABLE_DELAY, [this, i, count] {
            _collectableElementUis[i]->Fill();
            _collectableElementUis[i]->PunchAnimation();
            if (i == count - 1) OnCollectablesFilled();
        });
    }
    // With nothing to wait for, not even a slot, no delayed call would reach the next step and the
    // buttons would stay blocked.
    if (known == count) OnCollectablesFilled();
}

void WinWindow::OnCollectablesFilled() {
    UnlockButtons();
    FillReward(true);
    ShowButtons();
}

void WinWindow::FillReward(bool resetNewExp) {
    // The first fill grows from the player's present progress; after OnRewardEnd the bar goes on
    // from where it stands.
    if (resetNewExp) _newExperience->SetValue(_currentExperience->Value());
    const int experience = _levelMeta->GetTotalReward(ParamType::Experience);
    const int soft = _levelMeta->GetTotalReward(ParamType::SoftValue);
    // Only the part not yet shown moves the bar: with 50 shown and a new total of 100, it gains 50
    // more.
    const int unshown = experience - _lastExperience;
    if (soft > 0) CountUp(*_collectableBonusText, _totalSoft, soft);
    if (unshown > 0) {
        CountUp(*_locationBonusText, _totalExp, experience);
        // Blocks again what OnCollectablesFilled has just unlocked, until the last step of
        // FillExperience unlocks it. Without new experience the buttons stay usable.
        BlockButtons();
        FillExperience(static_cast<float>(unshown), 1);
    }
    _lastExperience = unshown;
}

// Rounds up, so 0.2 already reads +1.
void WinWindow::CountUp(Text& counter, int from, int to) {
    TweenValue(&counter, static_cast<float>(from), static_cast<float>(to), FILL_DURATION,
               [&counter](float value) { counter.SetText("+" + std::to_string(static_cast<int>(std::ceil(value)))); });
}

// Fills the bar level by level, calling itself until the rest fits into one level. If a level
// needs 100, _fakeExperience is 80 and 50 arrive, the bar fills up, 50 - 20 = 30 is left, and the
// next step starts from 0 with those 30.
void WinWindow::FillExperience(float experience, float timeShare) {
    const float progress = _playerLevelSystem->GetExperienceProgressValue(_fakeExperience + experience, _fakeLevel);
    if (progress < 1) {
        _fakeExperience += experience;
        TweenSlider(*_newExperience, progress, timeShare * FILL_DURATION).OnComplete(this, &WinWindow::UnlockButtons);
        return;
    }
    // A progress of 1.3 gives this step and each later one half of FILL_DURATION, since a share
    // below 1 is passed on unchanged.
    if (timeShare >= 1) timeShare = 1 / std::ceil(progress);
    TweenSlider(*_newExperience, 1, timeShare * FILL_DURATION).OnComplete(this, [this, experience, timeShare] {
        const auto required = static_cast<float>(_playerLevelSystem->CalculateExperienceForNextLevel(_fakeLevel));
        const float left = experience - (required - _fakeExperience);
        _fakeExperience = 0;
        _currentExperience->SetValue(0);
        _newExperience->SetValue(0);
        // Moves _fakeLevel on before the next step, which measures against the new level.
        ShowLevel(_fakeLevel + 1);
        FillExperience(left, timeShare);
    });
}

void WinWindow::ShowLevel(int level) {
    _fakeLevel = level;
    _levelText->SetText(std::to_string(level));
    _nextLevelText->SetText(std::to_string(level + 1));
}

bool WinWindow::GainsLevel() const {
    return _playerLevelSystem->Level() < _fakeLevel;
}

void WinWindow::OnContinuetClick() {
    if (_leaving) return;
    // The first click after a gained level opens the panel, the next one leaves.
    if (!_levelUpPanel->IsOpened() && GainsLevel()) {
        _levelCompletePanel->SetActive(false);
        _levelUpPanel->Show(_playerLevelSystem->Level(), _fakeLevel);
        BlockButtons();
        // The short block keeps a double click from skipping the panel.
        DelayedCall(this, SHOW_BUTTONS_DURATION, [this] { UnlockButtons(); });
        return;
    }
    GrantRewards();
    _reloader->LoadNextLocation(true);
}

void WinWindow::OnHomeClick() {
    if (_leaving) return;
    // The panel is not shown on this way out, but ApplyRewards unlocks only what PrepareRewards
    // has collected.
    if (GainsLevel()) _levelUpPanel->PrepareRewards(_playerLevelSystem->Level(), _fakeLevel);
    GrantRewards();
    _reloader->LoadMenu();
}

void WinWindow::GrantRewards() {
    // Set first, so that no later click can grant the rewards twice.
    _leaving = true;
    BlockButtons();
    _levelUpPanel->ApplyRewards();
    _levelMeta->ApplyReward();
}

}  // namespace tumbleyard::Sandbox
