/*
 * Runs the store's review flow as a routine in two steps, first requesting the review info and
 * then launching with it. An error in either step is logged and ends the attempt.
 */
#include "core/analytics/rate_us_service.h"

#include "core/saves/session_progress_service.h"
#include "platform/base/log.h"
#include "platform/services/outside/store_review.h"

namespace tumbleyard::Core {

void RateUsService::Construct(SessionProgressService& sessionProgressService, StoreReview& reviewManager) {
    _sessionProgressService = &sessionProgressService;
    _reviewManager = &reviewManager;
}

void RateUsService::RequestStoreReview() {
    // With the limit at 15, a player with 14 completed levels is turned away and one with 15 gets
    // through.
    if (_sessionProgressService->SandboxData().LevelsCompleted < _sandboxLevel) return;
    // Drops a request still under way, so two flows don't run side by side.
    StopAllRoutines();
    StartRoutine(Review());
}

Routine RateUsService::Review() {
    Log::Info("req");
    const auto request = _reviewManager->RequestInfo();
    while (!request->isDone) co_await NextFrame();
    if (!request->error.empty()) {
        Log::Info("review info error: " + request->error);
        co_return;
    }

    const auto launch = _reviewManager->Launch(request->info);
    while (!launch->isDone) co_await NextFrame();
    if (!launch->error.empty()) Log::Info("review launch error: " + launch->error);
}

}  // namespace tumbleyard::Core
