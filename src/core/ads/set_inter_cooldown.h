#pragma once

#include "core/analytics/remote_config_service.h"

namespace tumbleyard::Core {

class AdsService;

// Sets the time between interstitials from a remote number when its scene starts.
class SetInterCooldown : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(AdsService& adsService, RemoteConfigService& remoteConfigService);
    void Start() override { Push(); }

    void Push();

private:
    RemoteFloatType _remoteFloatType{};
    // Restarts the cooldown even when that makes the wait longer.
    bool _force = false;
    Ref<AdsService> _adsService;
    Ref<RemoteConfigService> _remoteConfigService;
};

}  // namespace tumbleyard::Core
