/*
 * Decides whether an ad may be shown and passes the request on to the CASService it owns.
 * Initialize must run after Construct and before the ad calls, because it creates the provider and
 * the timer that they dereference. The cooldown holds back interstitials, while rewarded ads and
 * banners skip it.
 */
#include "core/ads/ads_service.h"

#include "core/analytics/analytic_service.h"
#include "core/saves/session_progress_service.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void AdsService::Describe(Fields& fields) {
    fields.Required("initInterstitialDelay", _initInterstitialDelay);
}

void AdsService::Construct(AnalyticService& analyticService, SessionProgressService& sessionProgressService,
                           AdNetwork& network) {
    _analyticService = analyticService;
    _sessionProgressService = &sessionProgressService;
    _network = &network;
}

void AdsService::Initialize() {
    auto provider = std::make_unique<CASService>(*_network);
    // Taken before the move because SetOnAdOpened is not part of IAdsProviderService; moving the
    // pointer leaves the object in place.
    CASService& cas = *provider;
    _adsProvider = std::move(provider);
    cas.SetOnAdOpened([this](const AdMetadata& ad, const AdNetwork& manager) {
        _analyticService->RegisterCasAdOpenedEvent(ad, manager);
    });
    // A timer that was not started counts as run out, so starting it here is what enforces the
    // initial delay.
    _timer.emplace(Time(), _initInterstitialDelay).StartTicking();
}

bool AdsService::IsInterstitialReady() const {
    return !AdsAreDisabled() && _adsProvider->IsInterstitialReady() && _timer->HasElapsed();
}

// The cooldown restarts when the ad closes, not when it opens, so time spent watching does not
// count towards the wait.
void AdsService::TryShowInterstitial() {
    if (AdsAreDisabled()) return;
    if (!_timer->HasElapsed()) return;
    // With no ad ready nothing is shown, and the cooldown stays run out for the next call.
    _adsProvider->ShowInterstitial([this] { _timer->StartTicking(); });
}

void AdsService::TryShowRewarded(std::function<void()> onRewarded) {
    if (!AdsAreDisabled()) {
        _adsProvider->ShowRewarded(std::move(onRewarded));
    } else if (onRewarded) {
        onRewarded();
    }
}

void AdsService::TryShowBanner(BannerPosition position) {
    if (!AdsAreDisabled()) _adsProvider->ShowBanner(position);
}

bool AdsService::AdsAreDisabled() const {
    return _sessionProgressService->IsSecretUnlocked();
}

}  // namespace tumbleyard::Core
