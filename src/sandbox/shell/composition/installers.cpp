#include "sandbox/shell/composition/installers.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "sandbox/registration.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/camera_converter.h"
#include "sandbox/shell/composition/bootstrap.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/shell/spawning/pool.h"
#include "sandbox/shell/spawning/pool_hub.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/simulation/ai/ai_enemy_mark.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/controls/entities_toggle_service.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/controls/vehicle_rotation_input.h"

namespace tumbleyard::Sandbox {

void DIContainerInstaller::InstallBindings(Container& container) {
    DIContainerRef::SetContainer(container);
}

void ServiceInstaller::Describe(Fields& fields) {
    fields.Required("cameraController", _cameraController);
    fields.Required("cameraConverter", _cameraConverter);
    fields.Required("controlButtonsHandler", _controlButtonsHandler);
    fields.Required("spawnObjects", _spawnObjects);
    fields.Required("pool", _pool);
    fields.Required("poolHub", _poolHub);
    fields.Required("reviveSystem", _reviveSystem);
    fields.Required("audioSystem", _audioSystem);
}

void ServiceInstaller::InstallBindings(Container& container) {
    container.Bind(*_cameraController);
    container.Bind(*_cameraConverter);
    container.Bind(*_controlButtonsHandler);
    container.Bind(*_audioSystem);
    container.Bind(*_spawnObjects);
    container.Bind(*_pool);
    container.Bind(*_reviveSystem);
    container.Bind(*_poolHub);
    container.BindNew<EntitiesToggleService>();
    container.BindNew<AIEnemyHasher>();
}

void SignalInstaller::InstallBindings(Container& container) {
    SignalBus& bus = container.Bind(container.Make<SignalBus>());
    bus.Declare<WinSignal>();
    bus.Declare<LoseSignal>();
    bus.Declare<PlayerDieSignal>();
    bus.Declare<CarDestroySignal>();
    bus.Declare<CheckPointSignal>();
    bus.Declare<ReviveVehicleSignal>();
    bus.Declare<SaveSignal>();
}

void UIInstaller::Describe(Fields& fields) {
    fields.Required("exitCharacterButton", _exitCharacterButton);
    fields.Required("exitVehicleButton", _exitVehicleButton);
    fields.Required("dropWeaponButton", _dropWeaponButton);
    fields.Required("jumpButton", _jumpButton);
    fields.Required("vehicleRotationInput", _vehicleRotationInput);
}

void UIInstaller::InstallBindings(Container& container) {
    container.Bind(*_exitCharacterButton);
    container.Bind(*_exitVehicleButton);
    container.Bind(*_dropWeaponButton);
    container.Bind(*_jumpButton);
    container.Bind(*_vehicleRotationInput);
}

void DontDestroyInstaller::InstallBindings(Container& container) {
    container.BindNew<Reloader>();
}

void RegisterCompositionTypes(TypeRegistry& types) {
    types.Add<DIContainerInstaller, ServiceInstaller, SignalInstaller, UIInstaller, DontDestroyInstaller>();
    types.Add<Bootstrap>();
}

}  // namespace tumbleyard::Sandbox
