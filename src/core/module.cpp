/*
 * Fills the given registry with the core's classes, in one Add call or more for each area, such as
 * startup, links, audio or screen ratio. The classes are passed as template arguments, so the
 * headers above have to bring in each of them. A new class that content should be able to use
 * needs its name in one of these lists.
 */
#include "core/module.h"

#include "core/ads/set_inter_cooldown.h"
#include "core/analytics/analytics_clients.h"
#include "core/audio/global_audio.h"
#include "core/coins/coins_view.h"
#include "core/composition/game_factory.h"
#include "core/level_end/inter_level_ui.h"
#include "core/level_end/level_end_screens.h"
#include "core/level_end/level_map_screen.h"
#include "core/level_end/tutorial.h"
#include "core/links/link_lock_data.h"
#include "core/links/link_lock_panel.h"
#include "core/links/link_windows.h"
#include "core/physics/ragdoll_service.h"
#include "core/physics/scene_physics.h"
#include "core/ratio/ui_ratio.h"
#include "core/ratio/ui_ratio_service.h"
#include "core/ratio/world_ratio.h"
#include "core/scenes/load_scene_button.h"
#include "core/scenes/scene_loader.h"
#include "core/scenes/time_service.h"
#include "core/screens/activate_screen_on_pressed.h"
#include "core/settings/open_all_secret.h"
#include "core/settings/settings_screen.h"
#include "core/startup/current_platform.h"
#include "core/startup/progress_installers.h"
#include "core/startup/service_installers.h"
#include "core/startup/splash_screen.h"
#include "core/widgets/custom_toggle.h"
#include "core/widgets/disabling_button.h"
#include "core/widgets/floating_image.h"
#include "core/widgets/graphic_animation.h"
#include "core/widgets/link_open.h"
#include "core/widgets/pattern_motion_animation.h"
#include "core/widgets/progress_bar.h"
#include "platform/content/type_registry.h"

namespace tumbleyard::Core {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SessionProgressInstaller, CoinsInstaller, GameSettingsInstaller, GlobalAudioServiceInstaller,
              AdsInstaller, AnalyticsInstaller, AppSettingsInstaller, RemoteConfigInstaller, RateUsInstaller,
              LinkInstaller, SceneLoaderInstaller, TimeInstaller>();
    types.Add<Bootstrap, SplashScreen, PlatformContentSelector, SceneLoader, SceneLoaderView, LoadSceneButton>();
    types.Add<CoinsView, OpenAllSecret, SettingsScreen, ActivateScreenOnPressed>();
    types.Add<AnalyticService, SceneAppExitAnalyticService, FirebaseAnalyticsService, TenjinAnalyticsService>();
    types.Add<RemoteConfigService, RateUsService, ShowRateUsOnStart, AdsService, SetInterCooldown>();
    // LinkLockData is listed beside its subclass TimerLockData because it is usable by itself, as
    // a lock that stays closed. LinkLockDatas is the asset that LinkService requires to find
    // either kind.
    types.Add<LinkService, LinkLockPanel, LinkLockWindow, LinkUnlockedWindow, LinkLockData, TimerLockData,
              LinkLockDatas>();
    // Data assets are registered in the same way as components: ScenePhysicsPreset is the asset
    // that a ScenePhysics component requires.
    types.Add<GameFactory, ScenePhysics, ScenePhysicsPreset, RagdollService>();
    types.Add<GlobalAudioService, GlobalSound, IntroAudioFacade, InterLevelAudioFacade>();
    types.Add<InterLevelUI, WinScreen, LoseScreen, LevelMapScreen, Tutorial, TutorialPlayer>();
    types.Add<CustomToggle, SwitchablePanel, DisablingButton, FloatingImage, PatternMotionAnimation, ProgressBar,
              GraphicAnimation, LinkOpen>();
    // UIRatio itself is left out, since its Refresh is pure virtual and no object of it can be
    // made; only the adapters that implement it are listed.
    types.Add<UIRatioService, UIRatioPosition, UIRatioScale, UIRatioSize, UISafeArea>();
    // The same goes for RatioComponent, which leaves UpdateState to the camera and horizontal
    // adapters.
    types.Add<RatioHandler, CameraRatioComponent, HorizontalRatioComponent>();
}

}  // namespace tumbleyard::Core
