/*
 * Waits for the finish to report the result, then swaps the game's interface for the end menu and
 * fills in its texts. The score comes from the score counter, the outcome from the finish's event.
 * Restarting loads the active scene again.
 */
#include "sandbox/shell/fall/fall_end_level_menu.h"

#include <fmt/core.h>

#include "platform/animation/clip_player.h"
#include "platform/content/fields.h"
#include "platform/runtime/scenes.h"
#include "platform/ui/text.h"
#include "sandbox/shell/fall/fall_counters.h"
#include "sandbox/shell/fall/fall_course.h"

namespace tumbleyard::Sandbox {
namespace {

constexpr float kMenuDelay = 3;

}  // namespace

void FallEndLevelMenu::Describe(Fields& fields) {
    fields.Required("gameUI", _gameUI);
    fields.Required("endMenuUI", _endMenuUI);
    fields.Required("endTitle", _endTitle);
    fields.Required("endScoreTitle", _endScoreTitle);
    fields.Required("buttonTitle", _buttonTitle);
    fields.Required("endTitleAnim", _endTitleAnim);
    fields.Required("endScoreTitleAnim", _endScoreTitleAnim);
    fields.Required("buttonAnim", _buttonAnim);
    fields.Optional("onWin", _onWin);
    fields.Optional("onLose", _onLose);
    fields.Operation("RestartLevel", &FallEndLevelMenu::RestartLevel);
}

void FallEndLevelMenu::Start() {
    _scoreCounter = GetWorld().FindFirst<FallScoreCounter>();
    _finish = GetWorld().FindFirst<FallLevelFinish>();
    _finish->OnEndLevelEvent.Add(this, &FallEndLevelMenu::OnLevelEnd);
}

void FallEndLevelMenu::OnDisable() {
    // The finish is looked up in Start, so it is still unset if the component is disabled before
    // that.
    if (_finish) _finish->OnEndLevelEvent.Remove(this);
}

void FallEndLevelMenu::OnLevelEnd(bool succsesful) {
    // The outcome is captured now, but Show reads the score when the delay is over. Hits landing
    // in those three seconds still raise the score shown, while they can't turn a loss into a win.
    CallAfter(kMenuDelay, [this, succsesful] { Show(succsesful); });
}

void FallEndLevelMenu::Show(bool won) {
    _gameUI->SetActive(false);
    _endMenuUI->SetActive(true);
    _endTitle->SetText(won ? "You won!" : "You lose!");
    _buttonTitle->SetText(won ? "Next level" : "Try again");
    // Prints up to seven significant digits without trailing zeros: 150 gives "150" and 1234.5
    // gives "1234.5", but 12345678 turns into "1.234568e+07".
    _endScoreTitle->SetText(fmt::format("Your score: {:.7g}", _scoreCounter->CurrentScore));
    _endTitleAnim->Play();
    _endScoreTitleAnim->Play();
    _buttonAnim->Play();
    (won ? _onWin : _onLose).Raise();
}

// Used after a win as well as a loss: the scene is the same, but FallLevelCreator builds a new
// random course when it loads.
void FallEndLevelMenu::RestartLevel() {
    auto& scenes = Use<Scenes>();
    scenes.Load(scenes.ActiveName());
}

}  // namespace tumbleyard::Sandbox
