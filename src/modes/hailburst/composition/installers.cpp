/*
 * Fills the container in four groups: the run, the services, the views and the pools. The first
 * three derive from StartingInstaller, whose Bind passes a shared list to BuildInstance;
 * Initialize later walks that list. Whatever goes to container.Bind directly, such as the hero and
 * the installers themselves, bypasses it. The instances come from Make, from the scene through the
 * provider components, or from a factory. Services are also entered in AllServices, which must
 * exist before the first of them is bound.
 */
#include "modes/hailburst/composition/installers.h"

#include "core/composition/lifecycle.h"
#include "core/composition/mono_installer_extension.h"
#include "core/physics/scene_physics.h"
#include "modes/hailburst/blasts/explosion.h"
#include "modes/hailburst/blasts/ice_explosion.h"
#include "modes/hailburst/blasts/lightning_strike.h"
#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/composition/factories.h"
#include "modes/hailburst/composition/providers.h"
#include "modes/hailburst/composition/scene_services.h"
#include "modes/hailburst/debug/status_window.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/enemies/enemy_spawner.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/input/mobile_input_service.h"
#include "modes/hailburst/levels/camera_mover.h"
#include "modes/hailburst/levels/level_plan.h"
#include "modes/hailburst/levels/levels_generator.h"
#include "modes/hailburst/perks/perks_choose_window.h"
#include "modes/hailburst/perks/perks_service.h"
#include "modes/hailburst/run/game.h"
#include "modes/hailburst/run/level_preparer.h"
#include "modes/hailburst/run/level_switcher.h"
#include "modes/hailburst/run/player_lose.h"
#include "modes/hailburst/tutorial/tutorial_service.h"
#include "modes/hailburst/tutorial/tutorial_view.h"
#include "modes/hailburst/views/level_map.h"
#include "modes/hailburst/views/run_views.h"
#include "modes/hailburst/weapons/bullet.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

constexpr int kPoolSize = 20;

// Bind in the header calls this template, but its body is here, so a subclass in another source
// file could not link a Bind for a type that is not bound in this one.
template <class Contract, class Instance>
void StartingInstaller::BindAs(Container& container, Instance& instance) {
    Core::MonoInstallerExtension::BuildInstance<Contract>(container, instance, _initializableInstansces);
}

void StartingInstaller::Initialize() {
    for (Core::IInitializable* instance : _initializableInstansces) instance->Initialize();
}

void CoreInstaller::Describe(Fields& fields) {
    fields.Required("coreProviders", _coreProviders);
    fields.Required("enemiesProvider", _enemiesProvider);
    fields.Required("allLevelsData", _allLevelsData);
    fields.Required("scenePhysics", _scenePhysics);
}

void CoreInstaller::InstallBindings(Container& container) {
    // The physics is set up before GetHero instantiates the hero, so the hero does not come into a
    // scene whose physics is still unprepared.
    _scenePhysics->Initialize();
    // Its factory has queued it for injection already.
    container.Bind(GetHero(container));
    // From here on, the order of the Bind lines is also the order in which Initialize starts these
    // objects, so moving a line can change the start of the run.
    Bind(container, container.Make<EnemyAllFactory>(container, *_enemiesProvider));
    Bind(container, container.Make<LevelsGenerator>(Rng()));
    Bind(container, container.Make<LevelPreparer>());
    Bind(container, container.Make<LevelSwitcher>());
    Bind(container, container.Make<PlayerLose>());
    Bind(container, _coreProviders->GetCameraMover());
    Bind(container, _coreProviders->GetGame());
    Bind(container, *_allLevelsData);
    container.Bind(*this);
}

Hero& CoreInstaller::GetHero(Container& container) const {
    // Each call instantiates another hero, so InstallBindings calls this once. The factory can be
    // a temporary, as it holds no more than a reference to the container.
    return HeroFactory(container).Create(_coreProviders->GetHero());
}

void ServicesInstaller::Describe(Fields& fields) {
    fields.Required("servicesProvider", _servicesProvider);
}

// T is deduced from the argument and becomes the contract, so a service is bound under the static
// type it is passed as. The locator matches by dynamic_cast instead: SceneCoroutineService is
// bound under its own class, yet GetService<ICoroutineService> finds it too.
template <class T>
void ServicesInstaller::BindService(Container& container, T& service) {
    Bind(container, service);
    _allServices->AdsService(service);
}

void ServicesInstaller::InstallBindings(Container& container) {
    // Must precede the BindService calls, which dereference this pointer.
    _allServices = &container.Make<AllServices>();
    // This installer is the host component, so the routines end with it, and StopAllCoroutines
    // stops the routines that run on it.
    BindService(container, container.Make<SceneCoroutineService>(*this));
    BindService(container, container.Make<LevelFactoryService>(container));
    BindService(container, container.Make<PerksService>(_servicesProvider->GetPerksContainer()));
    BindService(container, container.Make<TutorialService>());
    BindService(container, container.Make<EnemySpawner>());
    BindService(container, container.Make<InputWindowFactory>(GetWorld()));
    BindService(container, container.Make<ReloadService>());
    BindService(container, GetInputService(container));
    Bind(container, *_allServices);
    container.Bind(*this);
}

// The return type matters: it makes IInputService the contract in BindService, so users of the
// input do not depend on the mobile class.
IInputService& ServicesInstaller::GetInputService(Container& container) {
    auto& service = container.Make<MobileInputService>();
    container.QueueForInject(service);
    return service;
}

void ViewsInstaller::Describe(Fields& fields) {
    fields.Required("viewProvider", _viewProvider);
}

void ViewsInstaller::InstallBindings(Container& container) {
    Bind(container, _viewProvider->GetPerksChooseWindow());
    Bind(container, _viewProvider->GetWinWindow());
    // Binds the template, not a view in the scene; InputWindowFactory makes the controls from it.
    Bind(container, _viewProvider->GetInputWindow());
    Bind(container, _viewProvider->GetLevelMap());
    Bind(container, _viewProvider->GetLevelSwitcherView());
    Bind(container, _viewProvider->GetTutorialView());
    // The status window is the one view that a scene may lack, and binding it needs a reference,
    // so null is skipped.
    if (StatusWindow* statusWindow = _viewProvider->GetStatusWindow()) Bind(container, *statusWindow);
    Bind(container, _viewProvider->GetLoseView());
    container.Bind(*this);
}

void PoolsInstallers::Describe(Fields& fields) {
    fields.Required("poolsProvider", _poolsProvider);
}

void PoolsInstallers::InstallBindings(Container& container) {
    using Core::MonoInstallerExtension::BuildPool;
    // These calls keep no start list, so StartingInstaller::Initialize starts none of the pools.
    BuildPool<Bullet, BulletPool>(container, _poolsProvider->GetBullet(), kPoolSize);
    BuildPool<EnemyBullet, EnemyBulletPool>(container, _poolsProvider->GetEnemyBullet(), kPoolSize);
    BuildPool<Explosion, ExplosionPool>(container, _poolsProvider->GetExplosion(), kPoolSize);
    BuildPool<IceExplosion, IceExplosionPool>(container, _poolsProvider->GetIceExplosion(), kPoolSize);
    BuildPool<LightningStrike, LightningStrikePool>(container, _poolsProvider->GetLightningStrike(), kPoolSize);
}

}  // namespace tumbleyard::Hailburst
