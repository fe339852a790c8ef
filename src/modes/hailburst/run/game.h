#pragma once

#include "core/composition/lifecycle.h"
#include "modes/hailburst/levels/level_plan.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class SessionProgressService;
}

namespace tumbleyard::Hailburst {

class AllServices;
class LevelsGenerator;
class ReloadService;

// Starts the run, with the tutorial until that has been completed, and starts it again after the last world.
class Game : public Component, public Core::IInitializable {
public:
    void Construct(LevelsGenerator& levelsGenerator, AllServices& allServices,
                   Core::SessionProgressService& sessionProgressService);

    void Initialize() override;

private:
    void CompleteTutorial(IterationType type);
    void Restart();

    LevelsGenerator* _levelsGenerator = nullptr;
    Core::SessionProgressService* _sessionProgressService = nullptr;
    ReloadService* _reloadService = nullptr;
};

}  // namespace tumbleyard::Hailburst
