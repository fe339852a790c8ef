/*
 * Shows the counters on screen by listening to their events. Goal progress drives two bars, one
 * that jumps to the new share and one that catches up over several frames. The score display shows
 * the running total and an animated text for the points just added.
 */
#include "sandbox/shell/fall/fall_visualisers.h"

#include <string>

#include "platform/animation/clip_player.h"
#include "platform/content/fields.h"
#include "platform/ui/text.h"
#include "sandbox/shell/fall/fall_counters.h"

namespace tumbleyard::Sandbox {
namespace {

// Halves go to the even neighbour.
std::string Rounded(float score) {
    return std::to_string(std::lrint(score));
}

}  // namespace

void FallLevelGoalVisualiser::Describe(Fields& fields) {
    fields.Optional("slowSliderMoveSpeed", _slowSliderMoveSpeed);
    fields.Required("currentLevel", _currentLevel);
    fields.Required("fastSlider", _fastSlider);
    fields.Required("slowSlider", _slowSlider);
    fields.Optional("onFull", _onFull);
}

void FallLevelGoalVisualiser::Awake() {
    _currentLevel->SetText("Current Level: ");
    _goalCounter = GetWorld().FindFirst<FallLevelGoalCounter>();
    _goalCounter->OnProgressWasChangedEvent.Add(this, &FallLevelGoalVisualiser::OnCurrentGoalWasChanged);
    // Set to zero directly and not through Share(), because the counter works out its goal only in
    // Start and dividing by it now would give no usable number.
    _fastSlider->SetLocalScale({0, 1});
    _slowSlider->SetLocalScale({0, 1});
}

void FallLevelGoalVisualiser::OnDisable() {
    if (_goalCounter) _goalCounter->OnProgressWasChangedEvent.Remove(this);
}

void FallLevelGoalVisualiser::OnCurrentGoalWasChanged() {
    // Compares the bar's old width with the new share, so it must run before the bar is changed.
    // With a goal of 100, going from 80 to 120 raises the event; at the next hit the bar is
    // already at 1 and nothing is raised.
    if (_fastSlider->LocalScale().x < 1 && Share() == 1) _onFull.Raise();
    _fastSlider->SetLocalScale({Share(), 1});
    // One routine is enough: it asks for the share again on every frame, so a hit during the
    // movement just shifts its target. A second one would double the speed.
    if (!_slowSliderMovement.IsRunning()) _slowSliderMovement = StartRoutine(SlowSliderMovement());
}

Routine FallLevelGoalVisualiser::SlowSliderMovement() {
    while (_slowSlider->LocalScale().x != Share()) {
        const float step = _slowSliderMoveSpeed * Time().Delta();
        _slowSlider->SetLocalScale({MoveTowards(_slowSlider->LocalScale().x, Share(), step), 1});
        co_await EndOfFrame();
    }
}

float FallLevelGoalVisualiser::Share() const {
    // Capped so that points beyond the goal don't stretch the bars: 120 of 100 gives 1, not 1.2.
    return std::min(_goalCounter->CurrentProgress / _goalCounter->CurrentGoal, 1.f);
}

void FallScoreVisualiser::Describe(Fields& fields) {
    fields.Required("currentScore", _currentScore);
    fields.Required("addedScore", _addedScore);
    fields.Required("addedScoreAnimation", _addedScoreAnimation);
}

void FallScoreVisualiser::Start() {
    _scoreCounter = GetWorld().FindFirst<FallScoreCounter>();
    _scoreCounter->OnAddScore.Add(this, &FallScoreVisualiser::OnAddScore);
    // Fills in the total at once, as the event comes only with the first hit.
    UpdateScoreText();
}

void FallScoreVisualiser::OnDisable() {
    if (_scoreCounter) _scoreCounter->OnAddScore.Remove(this);
}

void FallScoreVisualiser::UpdateScoreText() {
    // Rounds the exact sum, not the rounded pieces: three hits of 0.4 each show "+0", yet the
    // total reads 1.
    _currentScore->SetText(Rounded(_scoreCounter->CurrentScore));
}

void FallScoreVisualiser::OnAddScore(float addedScore) {
    _addedScore->SetText("+" + Rounded(addedScore));
    _addedScoreAnimation->Play();
    UpdateScoreText();
}

}  // namespace tumbleyard::Sandbox
