/*
 * Fills the dependency container from which the scene's classes get one another. Each installer
 * adds its own group: services, signals, interface parts, or what is kept across reloads. Objects
 * that already exist in the scene reach an installer as content fields, read by Describe and then
 * bound by InstallBindings, while classes without a scene object are bound with BindNew. The
 * container is also published through DIContainerRef, and the service installer uses that
 * reference to empty it when the scene is torn down.
 */
#include "sandbox/shell/composition/installers.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/tween/tweens.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/camera/drag_and_drop.h"
#include "sandbox/shell/collectables/collectables_panel_ui.h"
#include "sandbox/shell/collectables/fly_icons.h"
#include "sandbox/shell/flow/flow_signals.h"
#include "sandbox/shell/flow/level_meta.h"
#include "sandbox/shell/flow/level_set_up.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/reload_buttons.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/shell/flow/tutorial_system.h"
#include "sandbox/shell/library/sandbox_window.h"
#include "sandbox/shell/menu/main_menu_ui.h"
#include "sandbox/shell/menu/settings.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/progress/game_balance.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/progress/player_level_system.h"
#include "sandbox/shell/results/lose_window.h"
#include "sandbox/shell/results/result_listeners.h"
#include "sandbox/shell/results/win_window.h"
#include "sandbox/shell/spawning/hand.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/shell/unlocks/unlock_item_window.h"
#include "sandbox/shell/unlocks/user_profile_ui.h"
#include "sandbox/simulation/ai/ai_enemy_mark.h"
#include "sandbox/simulation/audio/audio_system.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/controls/entities_toggle_service.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/controls/vehicle_rotation_input.h"

namespace tumbleyard::Sandbox {

// Code that isn't handed a container can reach it through this static reference.
// ServiceInstaller::OnDestroy depends on it too, as no installer keeps the container it was given.
void DIContainerInstaller::InstallBindings(Container& container) {
    DIContainerRef::SetContainer(container);
}

// Every field is required because InstallBindings dereferences each reference without a check. A
// new scene service needs three matching edits: the member, its line here and its Bind call. With
// the line here left out, the reference would still be unset when it is bound.
void ServiceInstaller::Describe(Fields& fields) {
    fields.Required("locationLoader", _locationLoader);
    fields.Required("dragAndDrop", _dragAndDrop);
    fields.Required("cameraController", _cameraController);
    fields.Required("cameraConverter", _cameraConverter);
    fields.Required("libraryGameObjects", _libraryGameObjects);
    fields.Required("hand", _hand);
    fields.Required("controlButtonsHandler", _controlButtonsHandler);
    fields.Required("levelSetUp", _levelSetUp);
    fields.Required("audioSystem", _audioSystem);
    fields.Required("spawnObjects", _spawnObjects);
    fields.Required("pool", _pool);
    fields.Required("reviveSystem", _reviveSystem);
    fields.Required("tutorialSystem", _tutorialSystem);
    fields.Required("poolHub", _poolHub);
    fields.Required("gameParamFactory", _gameParamFactory);
    fields.Required("generalData", _generalData);
    fields.Required("objectAccess", _objectAccess);
}

void ServiceInstaller::InstallBindings(Container& container) {
    container.Bind(*_locationLoader);
    // Bound under the interface, so users ask for IDragService and don't depend on the concrete
    // drag class.
    container.BindAs<IDragService>(*_dragAndDrop);
    container.Bind(*_cameraController);
    container.Bind(*_cameraConverter);
    container.Bind(*_libraryGameObjects);
    container.Bind(*_hand);
    container.Bind(*_controlButtonsHandler);
    container.Bind(*_levelSetUp);
    container.Bind(*_audioSystem);
    container.Bind(*_spawnObjects);
    container.Bind(*_pool);
    container.Bind(*_reviveSystem);
    container.Bind(*_tutorialSystem);
    container.Bind(*_poolHub);
    container.Bind(*_gameParamFactory);
    container.Bind(*_generalData);
    container.Bind(*_objectAccess);
    // These last five have no member and no content field: the container is given only their
    // types, so there is no scene object to assign for them.
    container.BindNew<EntitiesToggleService>();
    container.BindNew<AIEnemyHasher>();
    container.BindNew<DataLoader>();
    container.BindNew<PlayerLevelSystem>();
    container.BindNew<LevelMeta>();
}

// Tweens are stopped before the bindings go, so that no animation is still running against the
// scene's objects while the container is emptied. KillAll isn't limited to tweens begun by the
// bound services; it ends those of the whole program.
void ServiceInstaller::OnDestroy() {
    Use<Tweens>().KillAll();
    // The reference may never have been set, for instance in a scene without a
    // DIContainerInstaller, so it is tested before use. UnbindAll clears the bindings of the other
    // installers that share this container as well, not just the ones made above.
    if (DIContainerRef::HasContainer()) DIContainerRef::GetContainer().UnbindAll();
}

// The order matters: the bus is made and bound, then its signals are declared on the bound
// instance that Bind returns, and the two listeners are added last, when the bus and all nine
// signals are in place. A new signal type needs its own Declare line here before anything uses it.
void SignalInstaller::InstallBindings(Container& container) {
    SignalBus& bus = container.Bind(container.Make<SignalBus>());
    bus.Declare<WinSignal>();
    bus.Declare<LoseSignal>();
    bus.Declare<PlayerDieSignal>();
    bus.Declare<CarDestroySignal>();
    bus.Declare<CheckPointSignal>();
    bus.Declare<ReviveVehicleSignal>();
    bus.Declare<SaveSignal>();
    bus.Declare<CompleteLevelSignal>();
    bus.Declare<ReviveSignal>();
    container.BindNew<WinListener>();
    container.BindNew<LoseListener>();
}

// As with the services, all sixteen are required because they are dereferenced unchecked when
// bound. The strings are the names that the content uses, so renaming one means changing the
// content with it.
void UIInstaller::Describe(Fields& fields) {
    fields.Required("exitCharacterButton", _exitCharacterButton);
    fields.Required("exitVehicleButton", _exitVehicleButton);
    fields.Required("dropWeaponButton", _dropWeaponButton);
    fields.Required("jumpButton", _jumpButton);
    fields.Required("restartButton", _restartButton);
    fields.Required("vehicleRotationInput", _vehicleRotationInput);
    fields.Required("settingButton", _settingButton);
    fields.Required("mainMenuUI", _mainMenuUI);
    fields.Required("winWindow", _winWindow);
    fields.Required("loseWindow", _loseWindow);
    fields.Required("sandboxWindow", _sandboxWindow);
    fields.Required("collectablesPanelUI", _collectablesPanelUI);
    fields.Required("flyIconsFabric", _flyIconsFabric);
    fields.Required("unlockItemWindow", _unlockItemWindow);
    fields.Required("userProfile", _userProfile);
    fields.Required("settingWindow", _settingWindow);
}

// Each part is bound under its concrete class, which leaves room for one of each kind: a second
// button of the same class would need some other way to be told apart.
void UIInstaller::InstallBindings(Container& container) {
    container.Bind(*_exitCharacterButton);
    container.Bind(*_exitVehicleButton);
    container.Bind(*_dropWeaponButton);
    container.Bind(*_jumpButton);
    container.Bind(*_restartButton);
    container.Bind(*_vehicleRotationInput);
    container.Bind(*_settingButton);
    container.Bind(*_mainMenuUI);
    container.Bind(*_winWindow);
    container.Bind(*_loseWindow);
    container.Bind(*_sandboxWindow);
    container.Bind(*_flyIconsFabric);
    container.Bind(*_collectablesPanelUI);
    container.Bind(*_unlockItemWindow);
    container.Bind(*_userProfile);
    container.Bind(*_settingWindow);
}

// Kept apart from ServiceInstaller because that one empties its container on destruction, which
// would take the Reloader away in the middle of the reload it has to outlast.
void DontDestroyInstaller::InstallBindings(Container& container) {
    container.BindNew<Reloader>();
}

}  // namespace tumbleyard::Sandbox
