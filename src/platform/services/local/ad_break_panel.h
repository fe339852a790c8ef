#pragma once

#include "platform/scene/component.h"
#include "platform/services/outside/ad_network.h"

namespace tumbleyard {

class Text;

// What the local ad network shows in place of an ad. Its buttons call the operation Close.
class AdBreakPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Play(AdType type);
    void Close() { OnEnded.Raise(false); }

    // Says whether a rewarded ad ran to its end.
    Event<bool> OnEnded;

private:
    Routine CountDown();

    // Each is shown for its kind of ad only.
    Ref<Object> _interstitial;
    Ref<Object> _rewarded;
    Ref<Text> _secondsLeft;
    int _rewardSeconds = 3;
};

}  // namespace tumbleyard
