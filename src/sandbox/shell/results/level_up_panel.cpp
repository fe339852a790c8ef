/*
 * Lists what the gained levels unlock, shows it cell by cell, and unlocks it in a separate step.
 * PrepareRewards fills _unlockedObjects, which both ShowRewards and ApplyRewards read, so it has
 * to run before either; Show calls it itself. Showing unlocks nothing: the caller must still call
 * ApplyRewards.
 */
#include "sandbox/shell/results/level_up_panel.h"

#include "platform/content/fields.h"
#include "platform/services/translations.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr float kRewardStartScale = 1.3f;

}  // namespace

void RewardUI::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("name", _name);
}

void RewardUI::SetupData(const BaseData& baseData) {
    _image->SetSprite(baseData.Image);
    _name->SetText(Use<Translations>().Translate(baseData.Name));
}

void LevelUpPanel::Describe(Fields& fields) {
    fields.Required("label", _label);
    fields.Required("rewardParent", _rewardParent);
    fields.Required("rewardPrefab", _rewardPrefab);
}

void LevelUpPanel::Construct(ObjectAccess& objectAccess) {
    _objectAccess = objectAccess;
}

void LevelUpPanel::Show(int level, int fakeLevel) {
    // Set even if nothing is shown below, so that the win window's next continue click moves on
    // instead of asking again.
    _isOpened = true;
    PrepareRewards(level, fakeLevel);
    _label->SetText(Use<Translations>().Format("LEVEL {0}", fakeLevel));
    if (!HaveRewards()) return;
    TweenScale(GetObject(), 1, EMERGENCY_DURATION)
        .From(0)
        .SetEase(EMERGENCY_EASE)
        .OnComplete(this, &LevelUpPanel::ShowRewards);
    GetObject().SetActive(true);
}

void LevelUpPanel::PrepareRewards(int level, int fakeLevel) {
    _level = level;
    _fakeLevel = fakeLevel;
    // The current level is left out: going from 3 to 5 collects levels 4 and 5, and equal levels
    // collect nothing.
    for (int gained = level + 1; gained <= fakeLevel; ++gained)
        for (const BaseData* entry : _objectAccess->GetObjectForLevel(gained)) _unlockedObjects.push_back(entry);
}

// Reads the range that PrepareRewards stored, so it must run after that.
bool LevelUpPanel::HaveRewards() const {
    for (int gained = _level + 1; gained <= _fakeLevel; ++gained)
        if (!_objectAccess->GetObjectForLevel(gained).empty()) return true;
    return false;
}

void LevelUpPanel::ShowRewards() {
    float delay = 0;
    for (const BaseData* entry : _unlockedObjects) {
        DelayedCall(this, delay, [this, entry] { ShowReward(*entry); });
        // One cell a second: three entries appear at 0, 1 and 2 seconds.
        delay += SHOW_REWARD_DURATION;
    }
}

void LevelUpPanel::ApplyRewards() {
    for (const BaseData* entry : _unlockedObjects) _objectAccess->UnlockObject(*entry);
}

void LevelUpPanel::ShowReward(const BaseData& entry) {
    RewardUI& cell = DIContainerRef::GetContainer().Instantiate(_rewardPrefab, {.parent = _rewardParent});
    cell.SetupData(entry);
    // Starts at 1.3 and shrinks; OutBack carries it slightly below 1 before it settles.
    TweenScale(cell.GetObject(), 1, SHOW_REWARD_DURATION).From(kRewardStartScale).SetEase(Ease::OutBack);
}

}  // namespace tumbleyard::Sandbox
