/*
 * Runs one level from its setup to a single outcome. Initialize finds the services among the
 * children and ConstructOld supplies the switcher, the pool and the input; both must come before
 * StartBulletMiniGame, which uses them all. CompleteLevel, FailLevel and the last-bullet timer end
 * in TryFinish, which lets the first result stand and passes it to the LevelSwitcher.
 */
#include "modes/plinkard/flow/level_service.h"

#include "modes/plinkard/enemies/enemies_service.h"
#include "modes/plinkard/flow/level_switcher.h"
#include "modes/plinkard/flow/player_input.h"
#include "modes/plinkard/hostages/hostage_service.h"
#include "modes/plinkard/obstacles/obstacle_service.h"
#include "modes/plinkard/shooter/bullets_pool.h"
#include "modes/plinkard/shooter/character_service.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void LevelService::Describe(Fields& fields) {
    fields.Required("firstDelay", _firstDelay);
    fields.Required("backgroundType", _backgroundType);
    fields.Optional("bulletsForLevel", _bulletsForLevel);
    fields.Check("bulletsForLevel", _bulletsForLevel > 0, "must be at least 1");
}

void LevelService::Initialize() {
    _enemiesService = GetObject().FindInChildren<EnemiesService>();
    _obstacleService = GetObject().FindInChildren<ObstacleService>();
    _characterService = GetObject().FindInChildren<CharacterService>();
    _hostageService = GetObject().FindInChildren<HostageService>();
    _levelState = LevelState::Playing;
}

void LevelService::ConstructOld(LevelSwitcher& levelSwitcher, BulletsPool& bulletsPool, PlayerInput& input) {
    _levelSwitcher = levelSwitcher;
    _bulletsPool = bulletsPool;
    _input = input;
}

// Call this after StartBulletMiniGame, which has the character created.
Character& LevelService::GetCharacter() const {
    return _characterService->CurrentCharacter();
}

void LevelService::StartBulletMiniGame() {
    _enemiesService->Initialize();
    _obstacleService->Initialize();
    _hostageService->Initialize();
    _characterService->CreateCharacter(*this, *_bulletsPool, *_input);
    _hostageService->ConstructOld(*this);
    _hostageService->Generate();
    _enemiesService->ConstructOld(*this);
}

void LevelService::CompleteLevel() {
    if (TryFinish(LevelState::Win)) _hostageService->Win();
}

void LevelService::FailLevel() {
    if (TryFinish(LevelState::Lose)) _hostageService->Lose();
}

// The state changes before the switcher is told, so a further result that arrives meanwhile is
// turned away. If firstDelay is 2 and the level is won after 1 second, the timer still calls
// FailLevel, but that returns false here and the hostages hear only of the win.
bool LevelService::TryFinish(LevelState result) {
    if (_levelState != LevelState::Playing) return false;
    _levelState = result;
    _levelSwitcher->SwitchLevel(result == LevelState::Win);
    return true;
}

Routine LevelService::LastBulletDelay() {
    co_await Seconds(_firstDelay);
    FailLevel();
}

}  // namespace tumbleyard::Plinkard
