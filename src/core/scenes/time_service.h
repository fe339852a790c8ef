#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Core {

// Pauses and resumes game time.
class TimeService {
public:
    explicit TimeService(World& world) : _clock(world.Time()) {}

    void StopTime() { _clock.SetScale(0); }
    void PlayTime() { _clock.SetScale(1); }

private:
    Clock& _clock;
};

// Starts its scene with game time running, whatever the scene before left behind. Every scene has one.
class Bootstrap : public Component {
public:
    void Construct(TimeService& timeService) { _timeService = &timeService; }
    void Start() override { _timeService->PlayTime(); }

private:
    TimeService* _timeService = nullptr;
};

}  // namespace tumbleyard::Core
