#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Core {
class AnalyticService;
class SessionProgressService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Sandbox {

// Counts, saves and reports a level for every 15 seconds spent in the Sandbox, which has no levels of its own to count.
class LevelsAnalyticsService : public Component {
public:
    void Construct(Core::SessionProgressService& sessionProgressService, Core::AnalyticService& analyticService);
    void Start() override;

    void SendLevelToAnalytics();

private:
    static constexpr float _repeatTime = 15;

    Core::SessionProgressService* _sessionProgressService = nullptr;
    Ref<Core::AnalyticService> _analyticService;
};

}  // namespace tumbleyard::Sandbox
