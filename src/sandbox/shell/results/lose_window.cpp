/*
 * Drives the window after a loss: the result panel pops up, and the buttons, connected in Start,
 * lead to the menu or reload the location. The revive side stands apart, with a countdown that
 * drains an image and OnRewardEnd, which either revives the player or falls back to the result.
 */
#include "sandbox/shell/results/lose_window.h"

#include "platform/content/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

void LoseWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("mainVisual", _mainVisual);
    fields.Required("reviveVisual", _reviveVisual);
    fields.Required("reviveImage", _reviveImage);
    fields.Optional("scaleDuration", _scaleDuration);
    fields.Optional("reviveDuration", _reviveDuration);
    fields.Required("scaledObject", _scaledObject);
    fields.Required("reviveButton", _reviveButton);
    fields.Required("restartButton", _restartButton);
    fields.Required("backButton", _backButton);
}

void LoseWindow::Construct(Reloader& reloader, ReviveSystem& reviveSystem) {
    _reloader = &reloader;
    _reviveSystem = reviveSystem;
}

void LoseWindow::Start() {
    _reviveButton->OnClick.Add(this, &LoseWindow::OnReviveClick);
    _restartButton->OnClick.Add(this, &LoseWindow::OnRestartClick);
    _backButton->OnClick.Add(this, &LoseWindow::OnBackClick);
}

void LoseWindow::ShowAnimation(Object& target) {
    target.SetActive(true);
    TweenScale(target, 1, _scaleDuration).From(0).SetEase(Ease::OutBack);
}

void LoseWindow::OnBackClick() {
    // Turned off first, so a second click cannot start another load.
    _backButton->SetInteractable(false);
    _reloader->LoadMenu();
}

void LoseWindow::OnRestartClick() {
    _restartButton->SetInteractable(false);
    _reloader->ReloadLocation();
}

void LoseWindow::StartReviveCountdown(std::function<void()> onComplete) {
    const Vec2 swollen = _scaledObject->LocalScale() * SCALE_K;
    // A countdown still running is stopped, so that two never drive the same image.
    _reviveSequence.Kill();
    // Both tweens run side by side and end together: at the defaults, 6 loops of 5 / 6 of a second
    // make up the 5 seconds. An even number of Yoyo loops brings the object back to its starting
    // size.
    _reviveSequence = Sequence(this)
                          .Append(TweenFill(*_reviveImage, 0, _reviveDuration).From(1).SetEase(Ease::Linear))
                          .Join(TweenScale(*_scaledObject, swollen, _reviveDuration / SCALE_COUNT)
                                    .SetLoops(SCALE_COUNT, LoopType::Yoyo))
                          .OnComplete(this, std::move(onComplete));
}

void LoseWindow::OnRewardEnd(bool success) {
    // The offer goes away on either outcome, and a failure still brings up the result panel.
    _reviveVisual->SetActive(false);
    if (success) {
        Close();
        _reviveSystem->Revive();
    } else {
        ShowResult();
    }
}

}  // namespace tumbleyard::Sandbox
