#pragma once

#include <map>
#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class AnimationClip;
class Skeleton;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// One looping demonstration.
class TutorialPlayer : public Component, public IActivable {
public:
    void Describe(Fields& fields) override;
    void Activate() override { SetShown(true); }
    void Deactivate() override { SetShown(false); }
    void Play();

private:
    void SetShown(bool isShown);

    Ref<Skeleton> _graphic;
    Ref<AnimationClip> _animation;
};

// The demonstration for one level, counted from 1.
struct TutorialLevelPair {
    void Describe(Fields& fields);

    int LevelNumber = 0;
    Ref<TutorialPlayer> Player;
};

// The overlay that shows how to play on the first levels.
class Tutorial : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void TryPlayTutorial(int levelNumber);
    static bool TutorialIsAvailable(int levelNumber) { return levelNumber < 7; }
    void OnCloseButtonPressed();

private:
    std::vector<TutorialLevelPair> _tutorialLevelMapping;
    std::map<int, Ref<TutorialPlayer>> _tutorialPlayers;
    Ref<TutorialPlayer> _currentPlayer;
};

}  // namespace tumbleyard::Core
