/*
 * Each generated level arrives in PrepareLevel, which either opens the portal at once or spawns
 * enemies and arms a perk offer. In the second case OnPerkSelected opens the portal, after the
 * fight and the choice.
 */
#include "modes/hailburst/run/level_preparer.h"

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/levels/level.h"
#include "modes/hailburst/levels/levels_generator.h"
#include "modes/hailburst/perks/perks_service.h"
#include "modes/hailburst/tutorial/tutorial_service.h"

namespace tumbleyard::Hailburst {

void LevelPreparer::Construct(LevelsGenerator& levelsGenerator, AllServices& allServices) {
    _allServices = &allServices;
    // PrepareLevel uses the services that Initialize looks up, so Initialize has to run before the
    // first level is generated.
    levelsGenerator.OnGenerateLevel.Add(this, &LevelPreparer::PrepareLevel);
}

void LevelPreparer::Initialize() {
    _enemySpawner = _allServices->GetService<EnemySpawner>();
    _perksService = _allServices->GetService<PerksService>();
    _tutorialService = _allServices->GetService<TutorialService>();
    // The level is read when the event comes, so one subscription serves every level in turn.
    _perksService->OnPerkSelected.Add(this, [this] { _currentLevel->ActivatePortal(); });
}

void LevelPreparer::PrepareLevel(Level& level) {
    // The level before is on its way out, and takes along any enemies still in it.
    _enemySpawner->ForgetEnemies();
    if (const auto points = level.EnemyPoints(); points.empty()) {
        level.ActivatePortal();
    } else {
        _enemySpawner->SpawnEnemies(points);
        _perksService->WaitEnemySpawner();
    }
    if (const auto triggers = level.TutorialTriggers(); !triggers.empty())
        _tutorialService->SetTutorialTriggers(triggers);
    _currentLevel = level;
}

}  // namespace tumbleyard::Hailburst
