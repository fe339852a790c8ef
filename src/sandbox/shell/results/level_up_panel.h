#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace tumbleyard {
class Image;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseData;
class ObjectAccess;

// Shows one unlocked entry of the catalogue. Fields: image, name.
class RewardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupData(const BaseData& baseData);

private:
    Ref<Image> _image;
    Ref<Text> _name;
};

// Presents, and unlocks, what the levels that the player is about to gain bring.
//
// Fields: label, rewardParent, rewardPrefab.
class LevelUpPanel : public Component {
public:
    static constexpr float EMERGENCY_DURATION = 1;
    static constexpr Ease EMERGENCY_EASE = Ease::OutBack;
    static constexpr float SHOW_REWARD_DURATION = 1;

    void Describe(Fields& fields) override;
    void Construct(ObjectAccess& objectAccess);

    // From `level` up to `fakeLevel`. With nothing to unlock the panel stays hidden, yet counts as opened.
    void Show(int level, int fakeLevel);
    bool IsOpened() const { return _isOpened; }

    void PrepareRewards(int level, int fakeLevel);
    bool HaveRewards() const;
    void ShowRewards();
    void ApplyRewards();

private:
    void ShowReward(const BaseData& entry);

    Ref<Text> _label;
    Ref<Object> _rewardParent;
    Template<RewardUI> _rewardPrefab;

    int _level = 0;
    int _fakeLevel = 0;
    Ref<ObjectAccess> _objectAccess;
    std::vector<const BaseData*> _unlockedObjects;
    bool _isOpened = false;
};

}  // namespace tumbleyard::Sandbox
