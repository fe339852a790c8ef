/*
 * Construct hands over the collaborators and Initialize subscribes to their events, so the two
 * have to run in that order. After that the object works from events alone, with SwitchLevel as
 * the one step that outside code can also call.
 */
#pragma once

#include "core/composition/lifecycle.h"
#include "modes/hailburst/levels/level_plan.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Core {
class AdsService;
class AnalyticService;
class SessionProgressService;
}  // namespace tumbleyard::Core

namespace tumbleyard::Hailburst {

class BulletPool;
class EnemyBulletPool;
class Hero;
class LevelSwitcherView;
class LevelsGenerator;
class WinWindow;

// Moves on to the next level, and counts, saves and reports the one that was finished.
class LevelSwitcher : public Tracked, public Core::IInitializable {
public:
    void Construct(LevelsGenerator& levelsGenerator, LevelSwitcherView& levelSwitcherView, WinWindow& winWindow,
                   EnemyBulletPool& enemyBulletPool, BulletPool& bulletPool, Core::AdsService& adsService,
                   Core::SessionProgressService& sessionProgressService, Core::AnalyticService& analyticService,
                   Hero& hero);

    void Initialize() override;
    // Each call counts one level as completed, so it must be called once per finished level.
    void SwitchLevel();

private:
    // Runs for each new iteration, not for each level.
    void BeginIteration(IterationType type);
    void CountLevel();

    // The plain pointers here are borrowed, and what they point to has to outlive this object.
    LevelsGenerator* _levelsGenerator = nullptr;
    Ref<LevelSwitcherView> _levelSwitcherView;
    Ref<WinWindow> _winWindow;
    EnemyBulletPool* _enemyBulletPool = nullptr;
    BulletPool* _bulletPool = nullptr;
    Ref<Core::AdsService> _adsService;
    Core::SessionProgressService* _sessionProgressService = nullptr;
    Ref<Core::AnalyticService> _analyticService;
    Ref<Hero> _hero;
};

}  // namespace tumbleyard::Hailburst
