/*
 * Forwards the game's reports to the two analytics clients named in content. Level ends, ad
 * impressions and app exits go to the Firebase client, and some Plinkard levels go to the Tenjin
 * client too. The exit report starts in SceneAppExitAnalyticService, which listens for the
 * application's quit event and calls back into AnalyticService.
 */
#include "core/analytics/analytic_service.h"

#include "core/analytics/analytics_clients.h"
#include "platform/content/fields.h"
#include "platform/runtime/scenes.h"
#include "platform/services/application.h"

namespace tumbleyard::Core {

void AnalyticService::Describe(Fields& fields) {
    fields.Required("firebaseAnalyticsService", _firebaseAnalyticsService);
    fields.Required("tenjinAnalyticsService", _tenjinAnalyticsService);
}

void AnalyticService::Initialize() {
    // Subscribes to scene loads for later reconnects, then connects at once without waiting for
    // one.
    _tenjinAnalyticsService->SetConnectOnSceneLoaded();
    _tenjinAnalyticsService->Connect();
}

void AnalyticService::SendPlinkardLevelEndEvent(int levelNumber) {
    // True for 10, 20, 30, 40, 50 and 60. Level 25 fails the remainder test and level 70 the upper
    // bound, so those reach Firebase alone.
    const bool isMilestone = levelNumber >= 10 && levelNumber <= 60 && levelNumber % 10 == 0;
    if (isMilestone) _tenjinAnalyticsService->PlinkardLevelEndEvent(levelNumber);
    _firebaseAnalyticsService->SendGameEvent("PlinkardLevelEndEvent", {{"PlinkardLevel", std::to_string(levelNumber)}});
}

void AnalyticService::SendHailburstLevelEndEvent(int levelNumber) {
    _firebaseAnalyticsService->SendGameEvent("HailburstLevelEndEvent",
                                             {{"HailburstLevel", std::to_string(levelNumber)}});
}

void AnalyticService::SendSandboxLevelEndEvent(int levelNumber) {
    _firebaseAnalyticsService->SendGameEvent("SandboxLevelEndEvent", {{"SandboxLevel", std::to_string(levelNumber)}});
}

void AnalyticService::SendSceneAppExitEvent(const std::string& sceneName) {
    _firebaseAnalyticsService->SendGameEvent("SceneAppExitEvent", {{"SceneAppExit", sceneName}});
}

void AnalyticService::RegisterCasAdOpenedEvent(const AdMetadata& ad, const AdNetwork& manager) {
    _firebaseAnalyticsService->CasAdOpened(ad, manager);
}

void SceneAppExitAnalyticService::Awake() {
    Use<Application>().OnQuit.Add(this, &SceneAppExitAnalyticService::OnQuit);
}

void SceneAppExitAnalyticService::OnQuit() {
    // The scene name is read at quitting time, so it is the scene active at that moment.
    _analyticService->SendSceneAppExitEvent(Use<Scenes>().ActiveName());
}

}  // namespace tumbleyard::Core
