/*
 * Turns presets into calls on the camera and the on-screen controls. Adding or removing a preset
 * goes through Apply, which walks its two option lists, and Switch maps an option to the control
 * that answers for it. No record is kept of the presets in force, so the state of a control is
 * whatever the latest call made it.
 */
#include "sandbox/simulation/controls/entities_toggle_service.h"

#include "platform/ui/joystick.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/camera/i_drag_service.h"
#include "sandbox/shell/library/sandbox_window.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/controls/vehicle_rotation_input.h"

namespace tumbleyard::Sandbox {

namespace {

// Control is the class that declares the two methods. Where the pointer is of a derived class, the
// caller has to name Control, because it cannot be deduced from arguments that disagree. Virtual
// methods called this way still reach their overrides.
template <class Control>
void SwitchWith(Control* control, bool on, void (Control::*enable)(), void (Control::*disable)()) {
    if (control) (control->*(on ? enable : disable))();
}

// Show and Hide do nothing while the button is blocked, so a switch made in that time is lost, not
// postponed.
void SwitchButton(ScaledButton* button, bool on) {
    SwitchWith(button, on, &ScaledButton::Show, &ScaledButton::Hide);
}

// A joystick lets go of its finger by itself when it is hidden.
void SwitchObject(const Component* control, bool on) {
    if (control) control->GetObject().SetActive(on);
}

}  // namespace

// What comes as a reference must exist; what comes as a pointer may be none, and Switch then
// passes over it.
void EntitiesToggleService::Construct(CameraController& cameraController, IDragService* dragService,
                                      ControlButtonsHandler& controlButtonsHandler, SandboxWindow* sandboxWindow,
                                      ExitCharacterButton* exitCharacterButton, ExitVehicleButton* exitVehicleButton,
                                      DropWeaponButton* dropWeaponButton, JumpButton* jumpButton,
                                      VehicleRotationInput* vehicleRotationInput) {
    _cameraController = cameraController;
    _dragService = dragService;
    _controlButtonsHandler = controlButtonsHandler;
    _sandboxWindow = sandboxWindow;
    _exitCharacterButton = exitCharacterButton;
    _exitVehicleButton = exitVehicleButton;
    _dropWeaponButton = dropWeaponButton;
    _jumpButton = jumpButton;
    _vehicleRotationInput = vehicleRotationInput;
}

void EntitiesToggleService::AddPreset(const InputPreset& preset) {
    if (Object* target = preset.FollowTarget()) _cameraController->BeginFollowTarget(*target);
    Apply(preset.InputConfig(), true);
}

void EntitiesToggleService::RemovePreset(const InputPreset& preset) {
    // Asks whether the preset had a target, not for the target itself, which may have been
    // destroyed since. The camera has to stop following in that case too. The camera may also be
    // gone by now.
    if (preset.HasFollowTarget() && _cameraController) _cameraController->StopFollowTarget();
    Apply(preset.InputConfig(), false);
}

// With `on` false both lists are reversed: a preset that enables JumpButton and disables
// DragAndDrop hides the button and enables dragging when it is removed. The disable list runs
// last, so an option in both lists ends up off when the preset is added and on when it is removed.
void EntitiesToggleService::Apply(const BaseInputConfig& config, bool on) {
    for (const Options option : config.EnableOptionsList) Switch(option, on);
    for (const Options option : config.DisableOptionsList) Switch(option, !on);
}

void EntitiesToggleService::Switch(Options option, bool on) {
    const ControlButtonsHandler* inputs = _controlButtonsHandler;
    // There is no default case, so a new option has no effect until it gets a case here.
    switch (option) {
        case Options::MoveJoystick: return SwitchObject(inputs ? inputs->GetJoystick() : nullptr, on);
        case Options::AimJoystick: return SwitchObject(inputs ? inputs->AimJoystick() : nullptr, on);
        case Options::DragAndDrop:
            return SwitchWith<IToggleService>(_dragService, on, &IToggleService::EnableService,
                                              &IToggleService::DisableService);
        case Options::SandboxWindow:
            return SwitchWith<BaseWindow>(_sandboxWindow, on, &BaseWindow::Open, &BaseWindow::Close);
        case Options::ExitCharacterButton: return SwitchButton(_exitCharacterButton, on);
        case Options::ExitVehicleButton: return SwitchButton(_exitVehicleButton, on);
        case Options::DropWeaponButton: return SwitchButton(_dropWeaponButton, on);
        case Options::JumpButton: return SwitchButton(_jumpButton, on);
        case Options::VehicleRotationButtons: return SwitchObject(_vehicleRotationInput, on);
    }
}

}  // namespace tumbleyard::Sandbox
