#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/ads/cas_service.h"
#include "core/ads/timer.h"
#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

class AnalyticService;
class SessionProgressService;

// Where the modes ask for ads. All interstitials share one cooldown in real time; the hidden unlock turns ads off.
class AdsService : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Construct(AnalyticService& analyticService, SessionProgressService& sessionProgressService,
                   AdNetwork& network);
    void Initialize() override;

    bool IsInterstitialReady() const;
    void TryShowInterstitial();
    // The action runs once the ad was watched to its end, or at once when ads are off. That may be seconds from now,
    // so it should hold what it touches by Ref.
    void TryShowRewarded(std::function<void()> onRewarded);
    void SetInterstitialCooldown(float cooldown, bool force) { _timer->SetNextMaxTime(cooldown, force); }

    void TryShowBanner(BannerPosition position);
    void HideBanner() { _adsProvider->HideBanner(); }

private:
    bool AdsAreDisabled() const;

    // Seconds from the start of the app to the first interstitial.
    float _initInterstitialDelay = 0;
    Ref<AnalyticService> _analyticService;
    SessionProgressService* _sessionProgressService = nullptr;
    AdNetwork* _network = nullptr;
    std::unique_ptr<IAdsProviderService> _adsProvider;
    std::optional<AdsTimer> _timer;
};

}  // namespace tumbleyard::Core
