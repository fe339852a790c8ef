#pragma once

#include "platform/inject/installer.h"

namespace tumbleyard::Sandbox {

class AudioSystem;
class CameraController;
class CameraConverter;
class ControlButtonsHandler;
class DropWeaponButton;
class ExitCharacterButton;
class ExitVehicleButton;
class JumpButton;
class Pool;
class PoolHub;
class ReviveSystem;
class SpawnObjects;
class VehicleRotationInput;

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

private:
    Ref<CameraController> _cameraController;
    Ref<CameraConverter> _cameraConverter;
    Ref<ControlButtonsHandler> _controlButtonsHandler;
    Ref<SpawnObjects> _spawnObjects;
    Ref<Pool> _pool;
    Ref<PoolHub> _poolHub;
    Ref<ReviveSystem> _reviveSystem;
    Ref<AudioSystem> _audioSystem;
};

// Binds the signal bus and declares its signals.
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
    Ref<VehicleRotationInput> _vehicleRotationInput;
};

// Binds what must outlast a reload of the scene; it belongs in the project's context.
class DontDestroyInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

}  // namespace tumbleyard::Sandbox
