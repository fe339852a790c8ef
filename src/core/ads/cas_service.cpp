/*
 * Keeps the action handed in with an ad until the network reports the ad closed, then runs it. For
 * a rewarded ad the completion event sets a flag, and the closing event that follows reads it to
 * decide whether the action runs.
 */
#include "core/ads/cas_service.h"

#include <utility>

namespace tumbleyard::Core {

CASService::CASService(AdNetwork& manager) : _manager(manager) {
    manager.OnInterstitialClosed.Add(this, &CASService::OnInterstitialAdClosed);
    manager.OnRewardedCompleted.Add(this, &CASService::OnRewardedAdCompleted);
    manager.OnRewardedClosed.Add(this, &CASService::OnRewardedAdClosed);
}

void CASService::ShowInterstitial(std::function<void()> onInterstitialClosed) {
    if (!IsInterstitialReady()) return;
    _onInterstitialClosed = std::move(onInterstitialClosed);
    _manager.Show(AdType::Interstitial);
}

void CASService::ShowRewarded(std::function<void()> onRewarded) {
    if (!_manager.IsReady(AdType::Rewarded)) return;
    _onRewarded = std::move(onRewarded);
    _manager.Show(AdType::Rewarded);
}

void CASService::ShowBanner(BannerPosition position) {
    _manager.ShowBanner(position);
    _bannerIsActive = true;
}

void CASService::HideBanner() {
    _manager.HideBanner();
    _bannerIsActive = false;
}

void CASService::SetOnAdOpened(std::function<void(const AdMetadata&, const AdNetwork&)> action) {
    _manager.OnOpening.Add(this, [this, action = std::move(action)](const AdMetadata& ad) { action(ad, _manager); });
}

void CASService::OnInterstitialAdClosed() {
    // Emptied before the call, so an action that asks for another ad can store a new one without
    // losing it.
    if (const auto onClosed = std::exchange(_onInterstitialClosed, nullptr)) onClosed();
}

void CASService::OnRewardedAdClosed() {
    const auto onRewarded = std::exchange(_onRewarded, nullptr);
    // The exchange stands first so that the flag is cleared even without an action; left set, it
    // would reward the next ad although that was closed early.
    if (std::exchange(_completedRewarded, false) && onRewarded) onRewarded();
}

}  // namespace tumbleyard::Core
