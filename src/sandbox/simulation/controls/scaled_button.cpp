/*
 * Pops a button's picture in and out by scaling the visual child, while the button's own object
 * stays active. Show and Hide share one tween, so a new call replaces the animation under way.
 */
#include "sandbox/simulation/controls/scaled_button.h"

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void ScaledButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("visual", _visual);
}

void ScaledButton::Show() {
    if (_block) return;
    _visual->SetActive(true);
    // Ends a running Hide, whose completion would switch the picture off again.
    _tween.Kill();
    _tween = TweenScale(*_visual, 1, kPopSeconds).From(0).SetEase(Ease::OutBack);
}

void ScaledButton::Hide() {
    if (_block) return;
    _tween.Kill();
    _tween =
        TweenScale(*_visual, 0, kPopSeconds).SetEase(Ease::InOutSine).OnComplete(this, &ScaledButton::DisableVisual);
}

}  // namespace tumbleyard::Sandbox
