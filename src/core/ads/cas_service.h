#pragma once

#include <functional>

#include "platform/services/outside/ad_network.h"

namespace tumbleyard::Core {

// What AdsService needs of whoever supplies the ads.
class IAdsProviderService {
public:
    virtual ~IAdsProviderService() = default;

    virtual bool BannerIsActive() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // When no ad is ready these two do nothing, and the action never runs.
    virtual void ShowInterstitial(std::function<void()> onInterstitialClosed) = 0;
    virtual void ShowRewarded(std::function<void()> onRewarded) = 0;
    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
};

// Turns the ad network's events into the actions that were handed in with each ad.
class CASService : public IAdsProviderService, public Tracked {
public:
    explicit CASService(AdNetwork& manager);

    bool BannerIsActive() const override { return _bannerIsActive; }
    bool IsInterstitialReady() const override { return _manager.IsReady(AdType::Interstitial); }
    void ShowInterstitial(std::function<void()> onInterstitialClosed) override;
    void ShowRewarded(std::function<void()> onRewarded) override;
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;

    void SetOnAdOpened(std::function<void(const AdMetadata&, const AdNetwork&)> action);

private:
    void OnInterstitialAdClosed();
    void OnRewardedAdCompleted() { _completedRewarded = true; }
    void OnRewardedAdClosed();

    AdNetwork& _manager;
    std::function<void()> _onInterstitialClosed;
    std::function<void()> _onRewarded;
    bool _completedRewarded = false;
    bool _bannerIsActive = false;
};

}  // namespace tumbleyard::Core
