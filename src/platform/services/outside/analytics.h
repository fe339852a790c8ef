#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumbleyard {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// A service that counts named events.
class Analytics {
public:
    // The parameter names that the service itself gives a meaning.
    static constexpr const char* kAdPlatform = "ad_platform";
    static constexpr const char* kAdUnitName = "ad_unit_name";
    static constexpr const char* kAdFormat = "ad_format";
    static constexpr const char* kAdSource = "ad_source";
    static constexpr const char* kCurrency = "currency";

    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

enum class AppStore { GooglePlay, Other };

// A service that finds out which advertisement brought a player, and how far that player got.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Connect(std::string_view appKey, AppStore store) = 0;
    virtual void SendEvent(std::string_view name) = 0;
};

}  // namespace tumbleyard
