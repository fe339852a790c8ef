/*
 * Closes a screen either at once, by hiding its object, or after a closing animation, in which
 * case a routine waits for the animation and then runs the plain close.
 */
#include "core/screens/screen.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/content/fields.h"
#include "platform/ui/canvas_group.h"

namespace tumbleyard::Core {

void Screen::Deactivate() {
    // The field is emptied before the call, so a callback that sets a new one keeps it for the
    // next close.
    if (const auto callback = std::exchange(OnDeactivationCallback, nullptr)) callback();
    GetObject().SetActive(false);
}

void AnimatedScreen::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("canvasGroup", _canvasGroup);
}

void AnimatedScreen::Activate() {
    Screen::Activate();
    _canvasGroup->SetInteractable(true);
}

void AnimatedScreen::Deactivate() {
    _animator->SetTrigger(_close);
    _canvasGroup->SetInteractable(false);
    StartRoutine(DeactivateAfterAnimation());
}

Routine AnimatedScreen::DeactivateAfterAnimation() {
    // Only by then has the animator entered the closing state.
    co_await EndOfFrame();
    // The frame already waited for is taken off: a state of 0.5 s at 0.02 s a frame waits 0.48 s.
    co_await Seconds(_animator->CurrentState().Length() - Time().Delta());
    Screen::Deactivate();
}

}  // namespace tumbleyard::Core
