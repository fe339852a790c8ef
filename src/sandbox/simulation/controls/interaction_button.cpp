/*
 * Animates a button through its life: hidden at the start, popped up by Show, pulsing once the pop
 * completes, then shrunk by Hide and deactivated. The pop and the pulse are separate tweens on the
 * same scale, so both are killed before another pop or shrink begins.
 */
#include "sandbox/simulation/controls/interaction_button.h"

#include <limits>
#include <utility>

#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "sandbox/simulation/controls/base_button.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr float kAnimationDuration = 0.3f;
constexpr float kScaleAnimationDuration = 0.6f;
constexpr float kScaleAnimationDelta = 1.15f;

}  // namespace

float InteractionButton::RankByNearness(bool onOffer, const Object& offer, const Collider* trigger) {
    if (!onOffer || !trigger) return -std::numeric_limits<float>::infinity();
    // The squared distance is negated so that nearer ranks higher: an offer 2 units away gives -4
    // and beats one 3 units away with -9. Leaving out the root does not change the order.
    return -SquaredLength(offer.Position() - trigger->GetObject().Position());
}

void InteractionButton::Describe(Fields& fields) {
    fields.Optional("baseButton", _baseButton);
}

void InteractionButton::Start() {
    // The flag is set before Init runs, so the second of an early Show and the regular start skips
    // it.
    if (!std::exchange(_inited, true)) Init();
}

void InteractionButton::Init() {
    // Must be read before a tween touches the scale, since later animations return to this value.
    _originScale = GetObject().LocalScale();
    GetObject().SetActive(false);
    if (!_baseButton) _baseButton = GetObject().Get<BaseButton>();
    _baseButton->OnClick.Add(this, &InteractionButton::OnClick);
}

void InteractionButton::Show() {
    // A button that is asked for before its start must know its scale, and must not hide again when the start comes.
    InteractionButton::Start();
    GetObject().SetActive(true);
    StopScaleAnimation();
    // Kills a shrink still under way, whose completion would deactivate the button just shown.
    _popTween.Kill();
    _popTween = TweenScale(GetObject(), _originScale, kAnimationDuration)
                    .From(0)
                    .SetEase(Ease::OutBack)
                    .OnComplete(this, &InteractionButton::ScaleAnimation);
}

void InteractionButton::Hide() {
    if (!_inited || !GetObject().IsActiveSelf()) return;
    StopScaleAnimation();
    _popTween.Kill();
    _popTween = TweenScale(GetObject(), 0, kAnimationDuration)
                    .SetEase(Ease::InOutSine)
                    .OnComplete(this, &InteractionButton::OnCompletedHide);
}

void InteractionButton::ScaleAnimation() {
    StopScaleAnimation();
    // Swings between the original scale and 1.15 times it, 0.6 seconds each way, so a full pulse
    // takes 1.2 seconds.
    _scaleAnimation = TweenScale(GetObject(), _originScale * kScaleAnimationDelta, kScaleAnimationDuration)
                          .SetLoops(kForever, LoopType::Yoyo);
}

// Restores the scale as well, since a killed pulse can stop at a size in between. Hide therefore
// shrinks from full size.
void InteractionButton::StopScaleAnimation() {
    _scaleAnimation.Kill();
    GetObject().SetLocalScale(_originScale);
}

}  // namespace tumbleyard::Sandbox
