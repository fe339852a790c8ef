#pragma once

#include "sandbox/simulation/controls/input_preset.h"

namespace tumbleyard::Sandbox {

class CameraController;
class ControlButtonsHandler;
class DropWeaponButton;
class ExitCharacterButton;
class ExitVehicleButton;
class IDragService;
class JumpButton;
class SandboxWindow;
class ScaledButton;
class VehicleRotationInput;

// Switches the controls as the player takes and leaves characters, weapons and vehicles. One that the scene lacks is
// left alone.
class EntitiesToggleService : public Tracked {
public:
    void Construct(CameraController& cameraController, IDragService* dragService,
                   ControlButtonsHandler& controlButtonsHandler, SandboxWindow* sandboxWindow,
                   ExitCharacterButton* exitCharacterButton, ExitVehicleButton* exitVehicleButton,
                   DropWeaponButton* dropWeaponButton, JumpButton* jumpButton,
                   VehicleRotationInput* vehicleRotationInput);

    void AddPreset(const InputPreset& preset);
    // Does the opposite of what the preset asked for, whatever other presets want.
    void RemovePreset(const InputPreset& preset);
    void EnableOption(Options option) { Switch(option, true); }
    void DisableOption(Options option) { Switch(option, false); }

private:
    void Apply(const BaseInputConfig& config, bool on);
    void Switch(Options option, bool on);

    Ref<CameraController> _cameraController;
    Ref<IDragService> _dragService;
    Ref<ControlButtonsHandler> _controlButtonsHandler;
    Ref<SandboxWindow> _sandboxWindow;
    Ref<ScaledButton> _exitCharacterButton;
    Ref<ScaledButton> _exitVehicleButton;
    Ref<ScaledButton> _dropWeaponButton;
    Ref<ScaledButton> _jumpButton;
    Ref<VehicleRotationInput> _vehicleRotationInput;
};

}  // namespace tumbleyard::Sandbox
