/*
 * Reads a number from RemoteConfigService and hands it, with the force flag, to AdsService.
 */
#include "core/ads/set_inter_cooldown.h"

#include "core/ads/ads_service.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void SetInterCooldown::Describe(Fields& fields) {
    fields.Required("remoteFloatType", _remoteFloatType);
    fields.Optional("force", _force);
}

void SetInterCooldown::Construct(AdsService& adsService, RemoteConfigService& remoteConfigService) {
    _adsService = adsService;
    _remoteConfigService = remoteConfigService;
}

// AdsService must be initialized by now, since its timer is dereferenced. Without force, a new
// length restarts the timer if it is below the time left.
void SetInterCooldown::Push() {
    _adsService->SetInterstitialCooldown(_remoteConfigService->GetFloat(_remoteFloatType), _force);
}

}  // namespace tumbleyard::Core
