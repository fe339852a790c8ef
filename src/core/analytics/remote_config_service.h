#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/services/outside/remote_numbers.h"

namespace tumbleyard::Core {

enum class RemoteFloatType { PlinkardInterInterval, SandboxInterInterval, HailburstInterInterval, LinkLockTime };

// Serves the durations, in seconds, that the publisher can retune, and keeps them fresh.
class RemoteConfigService : public Component {
public:
    void Construct(RemoteNumbers& remote) { _remote = &remote; }
    void Initialize();

    // The built-in default until the remote service is set up. A value that cannot be read is logged and gives 42.
    float GetFloat(RemoteFloatType type) const;

private:
    struct Config {
        const char* key;
        float defaultValue;
    };
    // In the order of RemoteFloatType.
    static constexpr std::array _configs{
        Config{"plinkard_inter_interval", 30},
        Config{"sandbox_inter_interval", 100},
        Config{"hailburst_inter_interval", 30},
        Config{"link_lock_time", 30},
    };
    static constexpr float _exceptionFloatValue = 42;
    static constexpr float _fetchInterval = 60;

    void OnAvailabilityChecked(Availability status);
    void StartFetching();
    void FetchDataAsync();
    void FetchComplete(bool succeeded);

    RemoteNumbers* _remote = nullptr;
    bool _isInitialized = false;
};

}  // namespace tumbleyard::Core
