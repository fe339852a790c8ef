/*
 * Wraps the two outside services that receive the game's events. The Firebase client turns an ad
 * impression into a parameter list and sends it the same way as a plain game event. The Tenjin
 * client calls Connect on initialization, on scene loads and on resume, always with the same key.
 */
#include "core/analytics/analytics_clients.h"

#include <fmt/format.h>

#include <locale>

#include "platform/base/enum_names.h"
#include "platform/runtime/scenes.h"
#include "platform/services/application.h"

namespace tumbleyard::Core {
namespace {

std::locale DeviceLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        // The environment names a locale that is not installed.
        return std::locale::classic();
    }
}

}  // namespace

void FirebaseAnalyticsService::SendGameEvent(std::string_view nameEvent, const EventParameters& parameters) {
    _analytics->LogEvent(nameEvent, parameters);
}

void FirebaseAnalyticsService::CasAdOpened(const AdMetadata& ad, const AdNetwork& manager) {
    EventParameters parameters{
        {Analytics::kAdPlatform, "CAS"},
        {Analytics::kAdUnitName, manager.Identifier()},
        {Analytics::kAdFormat, std::string(NameOf(ad.type))},
        {Analytics::kAdSource, ad.network},
        {Analytics::kCurrency, "USD"},
    };
    // An undisclosed price leaves CAS_Value out, while PriceAccuracy is sent either way and tells
    // the two cases apart.
    if (ad.priceAccuracy != PriceAccuracy::Undisclosed) {
        // The price is per thousand impressions, so it is divided to get that of one: 4000 becomes
        // 4. The L option writes the number by the device's locale, which may use a decimal comma.
        parameters.emplace_back("CAS_Value", fmt::format(DeviceLocale(), "{:L}", ad.costPerThousand / 1000));
    }
    parameters.emplace_back("PriceAccuracy", NameOf(ad.priceAccuracy));
    parameters.emplace_back("CasAdSceneName", Use<Scenes>().ActiveName());
    SendGameEvent("ad_cas_impression", parameters);
}

void TenjinAnalyticsService::Awake() {
    Use<Application>().OnResume.Add(this, &TenjinAnalyticsService::Connect);
}

void TenjinAnalyticsService::Initialize() {
    SetConnectOnSceneLoaded();
    Connect();
}

void TenjinAnalyticsService::Connect() {
    _instance->Connect(_sdkKey, AppStore::GooglePlay);
}

void TenjinAnalyticsService::SetConnectOnSceneLoaded() {
    Use<Scenes>().OnSceneLoaded.Add(this, &TenjinAnalyticsService::Connect);
}

void TenjinAnalyticsService::PlinkardLevelEndEvent(int levelNumber) {
    // The level is part of the event name, not a parameter: level 20 sends plinkard_level_end_20.
    _instance->SendEvent("plinkard_level_end_" + std::to_string(levelNumber));
}

}  // namespace tumbleyard::Core
