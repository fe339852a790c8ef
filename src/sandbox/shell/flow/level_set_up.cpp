/*
 * Spreads one location's config over the scene: windows first, then buttons, camera, dragging and
 * sound. The menu goes the same way as a location, with its own config, and is told apart by being
 * the very object that mainMenuConfig refers to. Each setting is written whether it is on or off,
 * so nothing from the config before has to be undone first.
 */
#include "sandbox/shell/flow/level_set_up.h"

#include "platform/camera/virtual_camera.h"
#include "platform/content/fields.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/flow/reload_buttons.h"
#include "sandbox/shell/unlocks/user_profile_ui.h"
#include "sandbox/shell/windows/base_window.h"

namespace tumbleyard::Sandbox {

namespace {

// The button starts hidden either way; a control preset shows it later, unless it is blocked.
void Allow(ScaledButton& button, bool allowed) {
    // Blocking decides whether the button may appear later; hiding it, on the next line, only sets
    // how it starts.
    allowed ? button.Unlock() : button.Block();
    button.DisableVisual();
}

}  // namespace

void LevelSetUp::Describe(Fields& fields) {
    fields.Required("mainMenuConfig", _mainMenuConfig);
    fields.Required("mainMenuUI", _mainMenuUI);
    fields.Required("gamePlayUI", _gamePlayUI);
    fields.Required("sandboxUI", _sandboxUI);
}

void LevelSetUp::Construct(IDragService& dragService, CameraController& cameraController, AudioSystem& audioSystem,
                           RestartButton& restartButton, ExitCharacterButton& exitCharacterButton,
                           JumpButton& jumpButton, ExitVehicleButton& exitVehicleButton,
                           DropWeaponButton& dropWeaponButton, UserProfileUI& userProfileUI) {
    _dragService = dragService;
    _cameraController = cameraController;
    _audioSystem = audioSystem;
    _restartButton = restartButton;
    _exitCharacterButton = exitCharacterButton;
    _jumpButton = jumpButton;
    _exitVehicleButton = exitVehicleButton;
    _dropWeaponButton = dropWeaponButton;
    _userProfileUI = userProfileUI;
}

void LevelSetUp::SetupConfig(const LevelConfig& config) {
    SetupWindows(config);
    SetupButtons(config);
    SetupCamera(config);
    _dragService->SetAvailable(config.DragAndDrop);
    _audioSystem->SetupAudio(config.AudioConfigs);
    // Set once all the parts are applied, so code called from the steps above still sees the
    // previous config.
    _currentLevelConfig = config;
}

void LevelSetUp::DefaultConfig() {
    SetupConfig(*_mainMenuConfig);
}

void LevelSetUp::SetupWindows(const LevelConfig& config) {
    // Compares addresses, not contents: a copy of the menu's config would not count as the menu,
    // and the profile would stay hidden.
    _userProfileUI->GetObject().SetActive(&config == _mainMenuConfig);
    _mainMenuUI->SetActive(config.MainMenuUI);
    _gamePlayUI->SetActive(config.GameplayUI);
    // The library needs both flags. With SandBoxUI on but GameplayUI off, it is blocked and closed
    // just as if it were not wanted.
    if (config.GameplayUI && config.SandBoxUI) {
        _sandboxUI->Unlock();
        _sandboxUI->Open();
    } else {
        _sandboxUI->Block();
        _sandboxUI->Close();
    }
}

void LevelSetUp::SetupButtons(const LevelConfig& config) {
    Allow(*_exitCharacterButton, config.CharacterExit);
    Allow(*_dropWeaponButton, config.DropWeapon);
    Allow(*_jumpButton, config.Jump);
    Allow(*_exitVehicleButton, config.VehicleExit);
    // Unlike the four above, this button does not wait for a control preset: it is shown or hidden
    // at once.
    config.RestartButton ? _restartButton->Show() : _restartButton->Hide();
}

void LevelSetUp::SetupCamera(const LevelConfig& config) {
    _cameraController->GetVirtualCamera().GetObject().SetPosition(config.CameraStartPoint);
    _cameraController->SetZoomBorder(config.ZoomBorder);
    // The menu sets its start size outright. A location passes its own to TryLoadZoom instead, so
    // the size it opens with is settled by the camera controller.
    if (&config == _mainMenuConfig) {
        _cameraController->SetZoom(config.StartOrthograpficSize);
    } else {
        _cameraController->TryLoadZoom(config.StartOrthograpficSize);
    }
    config.CameraController ? _cameraController->EnableService() : _cameraController->DisableService();
    // The vertical border goes first, as in the config; both are a least and a most, so swapping
    // them would still compile.
    _cameraController->SetUpBorders(config.VerticalBorder, config.HorizontalBorder);
}

}  // namespace tumbleyard::Sandbox
