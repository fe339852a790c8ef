#pragma once

#include <string>

#include "platform/scene/event.h"

namespace tumbleyard {

enum class AdType { Interstitial, Rewarded };
enum class PriceAccuracy { Floor, Bid, Undisclosed };
enum class BannerPosition { Undefined, BottomCenter, BottomLeft, BottomRight, TopCenter, TopLeft, TopRight };

// What is known about an ad as it opens.
struct AdMetadata {
    AdType type = AdType::Interstitial;
    std::string network;
    // US dollars for a thousand showings.
    double costPerThousand = 0;
    PriceAccuracy priceAccuracy = PriceAccuracy::Undisclosed;
};

// A service that shows ads.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual std::string Identifier() const = 0;
    virtual bool IsReady(AdType type) const = 0;
    // Does nothing unless one is ready.
    virtual void Show(AdType type) = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;

    Event<const AdMetadata&> OnOpening;
    Event<> OnInterstitialClosed;
    // Comes before OnRewardedClosed, and only when the ad was watched to its end.
    Event<> OnRewardedCompleted;
    Event<> OnRewardedClosed;
};

}  // namespace tumbleyard
