#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tumbleyard {
class AdNetwork;
struct AdMetadata;
}  // namespace tumbleyard

namespace tumbleyard::Core {

class FirebaseAnalyticsService;
class TenjinAnalyticsService;

// Where the modes report their level ends, and the ads their impressions.
class AnalyticService : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize();

    // The number of the level just won, counted from 1.
    void SendPlinkardLevelEndEvent(int levelNumber);
    void SendHailburstLevelEndEvent(int levelNumber);
    void SendSandboxLevelEndEvent(int levelNumber);
    void SendSceneAppExitEvent(const std::string& sceneName);
    void RegisterCasAdOpenedEvent(const AdMetadata& ad, const AdNetwork& manager);

private:
    Ref<FirebaseAnalyticsService> _firebaseAnalyticsService;
    Ref<TenjinAnalyticsService> _tenjinAnalyticsService;
};

// Reports the scene that the player was in when the app quit.
class SceneAppExitAnalyticService : public Component {
public:
    void Construct(AnalyticService& analyticService) { _analyticService = analyticService; }
    void Awake() override;

private:
    void OnQuit();

    Ref<AnalyticService> _analyticService;
};

}  // namespace tumbleyard::Core
