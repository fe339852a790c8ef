#include "platform/content/type_registry.h"
#include "sandbox/registration.h"
#include "sandbox/shell/menu/campaign_panel_controller.h"
#include "sandbox/shell/menu/castom_lean_localized_text.h"
#include "sandbox/shell/menu/check_level_access.h"
#include "sandbox/shell/menu/console.h"
#include "sandbox/shell/menu/decorations.h"
#include "sandbox/shell/menu/location_cards.h"
#include "sandbox/shell/menu/main_menu_ui.h"
#include "sandbox/shell/menu/scene_transition.h"
#include "sandbox/shell/menu/settings.h"
#include "sandbox/shell/menu/shop_window.h"
#include "sandbox/shell/menu/ui_switches.h"

namespace tumbleyard::Sandbox {

void RegisterMenuTypes(TypeRegistry& types) {
    types.Add<CampaignPanelController, MainMenuUI, ModelPanelWindow, ShopPage, ShopWindow>();
    types.Add<CastomLeanLocalizedText, CheckLevelAccess, LoadLocationOnClick, LocationCardSpawner, LocationCardUI>();
    types.Add<LanguageSettings, SettingButton, SettingWindow>();
    types.Add<LoadingSceneContext, SceneTransition>();
    types.Add<BackgroundAnimation, BackgroundLoop, MenuIdle>();
    types.Add<Console, DisableOnAwake, GameplayLeftMenu, MenuButton, OpenURL, UIVisual>();
}

}  // namespace tumbleyard::Sandbox
