/*
 * Shows the part of the panel that fits the ad and reports its end through OnEnded: true when the
 * rewarded countdown runs out, false from Close. An interstitial has no countdown and waits for
 * Close.
 */
#include "platform/services/local/ad_break_panel.h"

#include "platform/content/fields.h"
#include "platform/ui/text.h"

namespace tumbleyard {

void AdBreakPanel::Describe(Fields& fields) {
    fields.Required("interstitial", _interstitial);
    fields.Required("rewarded", _rewarded);
    fields.Required("secondsLeft", _secondsLeft);
    fields.Optional("rewardSeconds", _rewardSeconds);
    fields.Operation("Close", &AdBreakPanel::Close);
}

void AdBreakPanel::Play(AdType type) {
    _interstitial->SetActive(type == AdType::Interstitial);
    _rewarded->SetActive(type == AdType::Rewarded);
    if (type == AdType::Rewarded) StartRoutine(CountDown());
}

Routine AdBreakPanel::CountDown() {
    // With 3 seconds it shows 3, 2 and 1, then ends.
    for (int left = _rewardSeconds; left > 0; --left) {
        _secondsLeft->SetText(std::to_string(left));
        // Real seconds, since LocalAdNetwork holds the game's time meanwhile.
        co_await RealSeconds(1);
    }
    OnEnded.Raise(true);
}

}  // namespace tumbleyard
