/*
 * Runs the two windows of a lock: one describes it and may offer its scene, the other counts its
 * time down and opens it. Each Show stores the action that the window's yes button runs. In the
 * second window Show also resets the time and schedules Tick, which ends in Complete, where the
 * data is unlocked, the calls stop and the button becomes usable. Activating or deactivating that
 * window cancels its pending calls, so a hidden window leaves no countdown running.
 */
#include "core/links/link_windows.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/links/link_lock_data.h"
#include "platform/content/fields.h"
#include "platform/services/translations.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tumbleyard::Core {

void LinkLockWindow::Describe(Fields& fields) {
    fields.Required("ok", _ok);
    fields.Required("yes", _yes);
    fields.Required("no", _no);
    fields.Required("icon", _icon);
    fields.Required("description", _description);
    fields.Operation("OkPress", &LinkLockWindow::OkPress);
    fields.Operation("NoPress", &LinkLockWindow::NoPress);
    fields.Operation("YesPress", &LinkLockWindow::YesPress);
}

void LinkLockWindow::Show(const LinkLockData& data, std::function<void()> yesAction) {
    _icon->SetSprite(data.Sprite());
    _description->SetText(data.GetLockDescription(Use<Translations>()));
    _yesAction = std::move(yesAction);
    SetButons(data.HasLockScene());
    Activate();
}

void LinkLockWindow::YesPress() {
    if (_yesAction) _yesAction();
    Deactivate();
}

// A lock without a scene offers nowhere to go, so it gets the single ok button instead of the yes
// and no pair.
void LinkLockWindow::SetButons(bool hasLockScene) {
    _ok->SetActive(!hasLockScene);
    _yes->SetActive(hasLockScene);
    _no->SetActive(hasLockScene);
}

void LinkUnlockedWindow::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("fill", _fill);
    fields.Required("button", _button);
    fields.Required("timer", _timer);
    fields.Required("claim", _claim);
    fields.Operation("YesPress", &LinkUnlockedWindow::YesPress);
}

void LinkUnlockedWindow::Show(LinkLockData& data, std::function<void()> yesAction) {
    _data = data;
    _yesAction = std::move(yesAction);
    // A negative lock time counts as zero, which skips the ticking and completes the lock at once.
    _startTime = _time = std::max(0.f, data.LockTime());
    _icon->SetSprite(data.Sprite());
    _fill->SetFill(_time > 0 ? 1 : 0);
    _timer->SetText(FormatTime(_time));
    SetClaimable(false);
    // Activate cancels pending calls, so the countdown has to be scheduled after it.
    Activate();

    if (_time > 0) {
        CallEvery(0, 1, [this] { Tick(); });
    } else {
        Complete();
    }
}

void LinkUnlockedWindow::Activate() {
    CancelCalls();
    GetObject().SetActive(true);
}

void LinkUnlockedWindow::Deactivate() {
    CancelCalls();
    GetObject().SetActive(false);
}

void LinkUnlockedWindow::YesPress() {
    if (_yesAction) _yesAction();
    Deactivate();
}

std::string LinkUnlockedWindow::FormatTime(float seconds) {
    // Both parts are floored because the format would round: 119.7 seconds gives 01:59, where
    // rounding would turn the seconds into 60.
    return fmt::format("{:02.0f}:{:02.0f}", std::floor(seconds / 60), std::floor(std::fmod(seconds, 60.f)));
}

void LinkUnlockedWindow::Tick() {
    // The clamp ends a fractional time at exactly zero: 2.5 goes to 1.5, 0.5 and 0.
    _time = std::max(0.f, _time - 1);
    _timer->SetText(FormatTime(_time));
    // _startTime is above zero here, since Show schedules Tick only for a positive time.
    _fill->SetFill(_time / _startTime);
    if (_time <= 0) Complete();
}

void LinkUnlockedWindow::Complete() {
    SetClaimable(true);
    _data->Unlock();
    CancelCalls();
}

void LinkUnlockedWindow::SetClaimable(bool isClaimable) {
    _timer->GetObject().SetActive(!isClaimable);
    _claim->GetObject().SetActive(isClaimable);
    _button->SetInteractable(isClaimable);
}

}  // namespace tumbleyard::Core
