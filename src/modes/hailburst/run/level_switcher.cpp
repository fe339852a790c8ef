/*
 * Three events lead to SwitchLevel: a finished level, and OnNext from either window. It closes the
 * windows, moves the generator on, clears the bullets, tries an ad and counts the level. A new
 * iteration is handled apart from this, in BeginIteration, which prepares the map and the hero's
 * health.
 */
#include "modes/hailburst/run/level_switcher.h"

#include "core/ads/ads_service.h"
#include "core/analytics/analytic_service.h"
#include "core/saves/session_progress_service.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/levels/levels_generator.h"
#include "modes/hailburst/views/level_map.h"
#include "modes/hailburst/views/run_views.h"
#include "modes/hailburst/weapons/bullet.h"

namespace tumbleyard::Hailburst {

void LevelSwitcher::Construct(LevelsGenerator& levelsGenerator, LevelSwitcherView& levelSwitcherView,
                              WinWindow& winWindow, EnemyBulletPool& enemyBulletPool, BulletPool& bulletPool,
                              Core::AdsService& adsService, Core::SessionProgressService& sessionProgressService,
                              Core::AnalyticService& analyticService, Hero& hero) {
    _levelsGenerator = &levelsGenerator;
    _levelSwitcherView = levelSwitcherView;
    _winWindow = winWindow;
    _enemyBulletPool = &enemyBulletPool;
    _bulletPool = &bulletPool;
    _adsService = adsService;
    _sessionProgressService = &sessionProgressService;
    _analyticService = analyticService;
    _hero = hero;
}

void LevelSwitcher::Initialize() {
    _levelsGenerator->OnLevelFinished.Add(this, &LevelSwitcher::SwitchLevel);
    _levelSwitcherView->OnNext.Add(this, &LevelSwitcher::SwitchLevel);
    _winWindow->OnNext.Add(this, &LevelSwitcher::SwitchLevel);
    // An iteration that was set before this subscription gets neither a map nor a health reload
    // from here.
    _levelsGenerator->OnSetNewIteration.Add(this, &LevelSwitcher::BeginIteration);
}

void LevelSwitcher::SwitchLevel() {
    // Both windows are closed whichever event came, so the caller need not say where it came from.
    _levelSwitcherView->Deactivate();
    _winWindow->Deactivate();
    _levelsGenerator->SwitchNextLevel();
    // Both pools are emptied so that shots fired in the level before do not carry over into the
    // next.
    _enemyBulletPool->ReleaseAllItems();
    _bulletPool->ReleaseAllItems();
    _adsService->TryShowInterstitial();
    CountLevel();
}

void LevelSwitcher::BeginIteration(IterationType type) {
    // Iterations of other types leave the map as it was, but the health is reloaded for them too.
    if (type == IterationType::Normal)
        _levelSwitcherView->GetLevelMap().CreateMap(_levelsGenerator->CurrentIteration());
    _hero->ReloadHealth();
}

void LevelSwitcher::CountLevel() {
    auto data = _sessionProgressService->HailburstData();
    // The raised count is both saved and reported: with 4 stored, 5 is written back and 5 is sent.
    ++data.LevelsCompleted;
    _sessionProgressService->SetHailburstData(data);
    _analyticService->SendHailburstLevelEndEvent(data.LevelsCompleted);
}

}  // namespace tumbleyard::Hailburst
