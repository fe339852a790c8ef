/*
 * Sets up the remote numbers in a chain of callbacks: availability check, defaults, then a first
 * fetch and repeated ones. GetFloat can be called at any stage, since it answers from the built-in
 * table until the chain reaches StartFetching.
 */
#include "core/analytics/remote_config_service.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/base/enum_names.h"
#include "platform/base/log.h"

namespace tumbleyard::Core {

void RemoteConfigService::Initialize() {
    _remote->CheckAvailability(*this, [this](Availability status) { OnAvailabilityChecked(status); });
}

float RemoteConfigService::GetFloat(RemoteFloatType type) const {
    // The enumerator's value is the index, so the table and RemoteFloatType must keep the same
    // order.
    const Config& config = _configs.at(static_cast<size_t>(type));
    if (!_isInitialized) return config.defaultValue;
    try {
        const double value = _remote->Get(config.key);
        // Checked before narrowing because a double beyond float's range can't be converted with a
        // defined result. NaN fails the comparison too and ends up in the error log.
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
        // The flag stays false here, so GetFloat goes on returning the built-in defaults.
        return;
    }
    std::map<std::string, double> defaults;
    for (const Config& config : _configs) defaults[config.key] = config.defaultValue;
    // Fetching waits for this callback, so the defaults are in place before GetFloat first asks
    // the remote service.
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
    // A failed fetch activates nothing; the next repeat tries again.
    if (succeeded) _remote->Activate();
}

}  // namespace tumbleyard::Core
