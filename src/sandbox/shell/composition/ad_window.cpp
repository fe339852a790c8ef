/*
 * Announces an interstitial with a countdown and keeps repeating the cycle. Deactivate hides the
 * window and checks every second whether an ad is ready; Activate stops that check, fades the
 * window in and counts down. ShowAd then requests the ad and returns to Deactivate, whatever came
 * of the request.
 */
#include "sandbox/shell/composition/ad_window.h"

#include "core/ads/ads_service.h"
#include "platform/content/fields.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr float kCheckSeconds = 1;

}  // namespace

void AdWindow::Describe(Fields& fields) {
    fields.Required("object", _object);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Required("text", _text);
    fields.Required("alphaDuration", _alphaDuration);
    fields.Required("delay", _delay);
}

void AdWindow::Construct(Core::AdsService& adsService) {
    _adsService = adsService;
}

void AdWindow::Activate() {
    CancelCalls();
    _object->SetActive(true);
    _canvasGroup->SetAlpha(0);
    ShowSeconds(_delay);
    Sequence(this)
        .Append(TweenFade(*_canvasGroup, 1, _alphaDuration))
        .Append(
            TweenValue(this, _delay, 0, _delay, [this](float seconds) { ShowSeconds(seconds); }).SetEase(Ease::Linear))
        .OnComplete(this, &AdWindow::ShowAd);
}

void AdWindow::Deactivate() {
    _object->SetActive(false);
    // Drops an earlier check first, so that calling this twice does not leave two running.
    CancelCalls();
    CallEvery(kCheckSeconds, kCheckSeconds, [this] {
        if (_adsService->IsInterstitialReady()) Activate();
    });
}

void AdWindow::ShowSeconds(float seconds) {
    // The cast cuts off the fraction: from a delay of 3, the text soon turns to 2 and shows 0
    // during the last second.
    _text->SetText(std::to_string(static_cast<int>(seconds)));
}

void AdWindow::ShowAd() {
    _adsService->TryShowInterstitial();
    Deactivate();
}

void BlockAd::Describe(Fields& fields) {
    fields.Optional("blockAd", _blockAd);
}

void BlockAd::Awake() {
    // The first to wake stays as the instance; a later one destroys its own object.
    if (_instance) {
        GetObject().Destroy();
    } else {
        _instance = this;
    }
}

}  // namespace tumbleyard::Sandbox
