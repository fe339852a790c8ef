#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Hailburst {

class AllServices;
class EnemySpawner;
class Level;
class LevelsGenerator;
class PerksService;
class TutorialService;

// Fills each new level with its enemies and lessons, and opens its portal when nothing is left to do.
class LevelPreparer : public Tracked, public Core::IInitializable {
public:
    void Construct(LevelsGenerator& levelsGenerator, AllServices& allServices);

    void Initialize() override;

private:
    void PrepareLevel(Level& level);

    AllServices* _allServices = nullptr;
    EnemySpawner* _enemySpawner = nullptr;
    PerksService* _perksService = nullptr;
    TutorialService* _tutorialService = nullptr;
    Ref<Level> _currentLevel;
};

}  // namespace tumbleyard::Hailburst
