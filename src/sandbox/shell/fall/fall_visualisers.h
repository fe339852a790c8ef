#pragma once

#include "platform/content/content_event.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class ClipPlayer;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class FallLevelGoalCounter;
class FallScoreCounter;

// The goal bar: one fill jumps to the progress and another creeps after it, both by their x scale.
//
// Fields: slowSliderMoveSpeed (bars a second), currentLevel (a label), fastSlider, slowSlider, onFull.
class FallLevelGoalVisualiser : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnCurrentGoalWasChanged();

private:
    Routine SlowSliderMovement();
    float Share() const;

    float _slowSliderMoveSpeed = 1;
    Ref<Text> _currentLevel;
    Ref<Object> _fastSlider;
    Ref<Object> _slowSlider;
    ContentEvent<> _onFull;
    Ref<FallLevelGoalCounter> _goalCounter;
    TaskHandle _slowSliderMovement;
};

// Shows the score, and flashes what each hit adds. Fields: currentScore, addedScore, addedScoreAnimation.
class FallScoreVisualiser : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void UpdateScoreText();
    void OnAddScore(float addedScore);

private:
    Ref<Text> _currentScore;
    Ref<Text> _addedScore;
    Ref<ClipPlayer> _addedScoreAnimation;
    Ref<FallScoreCounter> _scoreCounter;
};

}  // namespace tumbleyard::Sandbox
