/*
 * Declares the two components that AnalyticService sends its reports through. Each gets its
 * outside service in Construct and dereferences it without a check, so Construct has to come
 * before the sending and connecting methods.
 */
#pragma once

#include "core/build_settings.h"
#include "platform/scene/component.h"
#include "platform/services/outside/ad_network.h"
#include "platform/services/outside/analytics.h"

namespace tumbleyard::Core {

// Sends the game's events to the analytics service.
class FirebaseAnalyticsService : public Component {
public:
    void Construct(Analytics& analytics) { _analytics = &analytics; }
    void Initialize() {}

    void SendGameEvent(std::string_view nameEvent, const EventParameters& parameters);
    void CasAdOpened(const AdMetadata& ad, const AdNetwork& manager);

private:
    // Not owned: Construct stores the address of the service it is given, which must outlive this
    // component.
    Analytics* _analytics = nullptr;
};

// Keeps the install-attribution service connected and tells it of milestones.
class TenjinAnalyticsService : public Component {
public:
    void Construct(Attribution& instance) { _instance = &instance; }
    void Awake() override;
    void Initialize();

    void Connect();
    // Adds a subscription with every call, so it belongs in set-up and not in repeated code.
    void SetConnectOnSceneLoaded();
    void PlinkardLevelEndEvent(int levelNumber);

private:
    static constexpr std::string_view _sdkKey = BuildSettings::kAttributionKey;

    Attribution* _instance = nullptr;
};

}  // namespace tumbleyard::Core
