/*
 * Initialize chooses between a run with and without the tutorial, has the levels planned, and then
 * generates the first one. When all levels are finished, Restart reloads and does the same without
 * the tutorial.
 */
#include "modes/hailburst/run/game.h"

#include "core/saves/session_progress_service.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/composition/scene_services.h"
#include "modes/hailburst/levels/levels_generator.h"

namespace tumbleyard::Hailburst {

void Game::Construct(LevelsGenerator& levelsGenerator, AllServices& allServices,
                     Core::SessionProgressService& sessionProgressService) {
    _levelsGenerator = &levelsGenerator;
    _sessionProgressService = &sessionProgressService;
    _reloadService = allServices.GetService<ReloadService>();
}

void Game::Initialize() {
    const bool isTutorial = !_sessionProgressService->HailburstData().IsTutorialCompleted;
    _levelsGenerator->PreGenerateLevels(isTutorial);
    if (isTutorial) _levelsGenerator->OnSetNewIteration.Add(this, &Game::CompleteTutorial);
    _levelsGenerator->GenerateLevel();
    _levelsGenerator->OnAllFinished.Add(this, &Game::Restart);
}

void Game::CompleteTutorial(IterationType type) {
    // The tutorial counts as completed once an iteration of another type begins. Until then the
    // flag stays unset, and the next start plans the tutorial again.
    if (type == IterationType::Tutorial) return;
    _levelsGenerator->OnSetNewIteration.Remove(this);
    // This is a local copy, so the change reaches the service only through SetHailburstData.
    auto data = _sessionProgressService->HailburstData();
    data.IsTutorialCompleted = true;
    _sessionProgressService->SetHailburstData(data);
}

void Game::Restart() {
    _reloadService->Reload();
    _levelsGenerator->PreGenerateLevels(false);
    _levelsGenerator->GenerateLevel();
}

}  // namespace tumbleyard::Hailburst
