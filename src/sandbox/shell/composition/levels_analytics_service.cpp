/*
 * Runs a repeating timer that raises the saved level count by one and reports the new total.
 */
#include "sandbox/shell/composition/levels_analytics_service.h"

#include "core/analytics/analytic_service.h"
#include "core/saves/session_progress_service.h"

namespace tumbleyard::Sandbox {

void LevelsAnalyticsService::Construct(Core::SessionProgressService& sessionProgressService,
                                       Core::AnalyticService& analyticService) {
    _sessionProgressService = &sessionProgressService;
    _analyticService = analyticService;
}

void LevelsAnalyticsService::Start() {
    CallEvery(_repeatTime, _repeatTime, [this] { SendLevelToAnalytics(); });
}

void LevelsAnalyticsService::SendLevelToAnalytics() {
    // This is a local copy, so the raised count is kept only because it is written back below. The
    // event carries the total after the increase: with 4 saved, 5 is stored and 5 is sent.
    Core::SandboxData data = _sessionProgressService->SandboxData();
    ++data.LevelsCompleted;
    _sessionProgressService->SetSandboxData(data);
    _analyticService->SendSandboxLevelEndEvent(data.LevelsCompleted);
}

}  // namespace tumbleyard::Sandbox
