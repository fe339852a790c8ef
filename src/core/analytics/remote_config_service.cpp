#include "core/analytics/remote_config_service.h"

#include <fmt/core.h>

#include <array>
#include <limits>
#include <stdexcept>

#include "platform/base/enum_names.h"
#include "platform/base/log.h"

namespace tumbleyard::Core {
namespace {

struct Config {
    const char* key;
    float defaultValue;
};

// In the order of RemoteFloatType.
constexpr std::array kConfigs{
    Config{"plinkard_inter_interval", 30},
    Config{"sandbox_inter_interval", 100},
    Config{"hailburst_inter_interval", 30},
    Config{"link_lock_time", 30},
};

}  // namespace

void RemoteConfigService::Initialize() {
    _remote->CheckAvailability(*this, [this](Availability status) { OnAvailabilityChecked(status); });
}

float RemoteConfigService::GetFloat(RemoteFloatType type) const {
    const Config& config = kConfigs.at(static_cast<size_t>(type));
    if (!_isInitialized) return config.defaultValue;
    try {
        const double value = _remote->Get(config.key);
        if (std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
        Log::Error(fmt::format("The remote value \"{}\" is out of range", config.key));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return _exceptionFloatValue;
}

void RemoteConfigService::OnAvailabilityChecked(Availability status) {
    if (status != Availability::Available) {
        Log::Error(fmt::format("Could not resolve all Firebase dependencies: {0}", NameOf(status)));
        return;
    }
    std::map<std::string, double> defaults;
    for (const Config& config : kConfigs) defaults[config.key] = config.defaultValue;
    _remote->SetDefaults(std::move(defaults), *this, [this] { StartFetching(); });
}

void RemoteConfigService::StartFetching() {
    _isInitialized = true;
    FetchDataAsync();
    CallEvery(_fetchInterval, _fetchInterval, [this] { FetchDataAsync(); });
}

void RemoteConfigService::FetchDataAsync() {
    _remote->Fetch(*this, [this](bool succeeded) { FetchComplete(succeeded); });
}

void RemoteConfigService::FetchComplete(bool succeeded) {
    if (succeeded) _remote->Activate();
}

}  // namespace tumbleyard::Core
