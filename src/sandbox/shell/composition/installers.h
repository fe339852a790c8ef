#pragma once

#include "platform/inject/installer.h"

namespace tumbleyard::Sandbox {

class AudioSystem;
class CameraController;
class CameraConverter;
class CollectablesPanelUI;
class ControlButtonsHandler;
class DragAndDrop;
class DropWeaponButton;
class ExitCharacterButton;
class ExitVehicleButton;
class FlyIconsFabric;
class GameParamFactory;
class GeneralDataHandler;
class Hand;
class JumpButton;
class LevelSetUp;
class LibraryGameObjects;
class LocationLoader;
class LoseWindow;
class MainMenuUI;
class ObjectAccess;
class Pool;
class PoolHub;
class RestartButton;
class ReviveSystem;
class SandboxWindow;
class SettingButton;
class SettingWindow;
class SpawnObjects;
class TutorialSystem;
class UnlockItemWindow;
class UserProfileUI;
class VehicleRotationInput;
class WinWindow;

// Publishes the scene's container in DIContainerRef.
class DIContainerInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// Binds the scene's services. Fields: one for each private member.
class ServiceInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;
    void OnDestroy() override;

private:
    Ref<LocationLoader> _locationLoader;
    Ref<DragAndDrop> _dragAndDrop;
    Ref<CameraController> _cameraController;
    Ref<CameraConverter> _cameraConverter;
    Ref<LibraryGameObjects> _libraryGameObjects;
    Ref<Hand> _hand;
    Ref<ControlButtonsHandler> _controlButtonsHandler;
    Ref<LevelSetUp> _levelSetUp;
    Ref<AudioSystem> _audioSystem;
    Ref<SpawnObjects> _spawnObjects;
    Ref<Pool> _pool;
    Ref<ReviveSystem> _reviveSystem;
    Ref<TutorialSystem> _tutorialSystem;
    Ref<PoolHub> _poolHub;
    Ref<GameParamFactory> _gameParamFactory;
    Ref<GeneralDataHandler> _generalData;
    Ref<ObjectAccess> _objectAccess;
};

// Binds the signal bus, declares its signals and adds the listeners for wins and losses.
class SignalInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// Binds the buttons and windows. Fields: one for each private member.
class UIInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Ref<ExitCharacterButton> _exitCharacterButton;
    Ref<ExitVehicleButton> _exitVehicleButton;
    Ref<DropWeaponButton> _dropWeaponButton;
    Ref<JumpButton> _jumpButton;
    Ref<RestartButton> _restartButton;
    Ref<VehicleRotationInput> _vehicleRotationInput;
    Ref<SettingButton> _settingButton;
    Ref<MainMenuUI> _mainMenuUI;
    Ref<WinWindow> _winWindow;
    Ref<LoseWindow> _loseWindow;
    Ref<SandboxWindow> _sandboxWindow;
    Ref<CollectablesPanelUI> _collectablesPanelUI;
    Ref<FlyIconsFabric> _flyIconsFabric;
    Ref<UnlockItemWindow> _unlockItemWindow;
    Ref<UserProfileUI> _userProfile;
    Ref<SettingWindow> _settingWindow;
};

// Binds what must outlast a reload of the scene; it belongs in the project's context.
class DontDestroyInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace tumbleyard::Sandbox
