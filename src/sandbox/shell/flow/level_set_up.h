/*
 * Declares the one place where a location's config meets the scene objects it governs. The config
 * asset, the two UI objects and the library window come from content through Describe, the rest
 * through Construct, and both must be done before SetupConfig, which uses them without checking
 * for null.
 */
#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class AudioSystem;
class BaseWindow;
class CameraController;
class DropWeaponButton;
class ExitCharacterButton;
class ExitVehicleButton;
class IDragService;
class JumpButton;
class LevelConfig;
class RestartButton;
class ScaledButton;
class UserProfileUI;

// Applies a location's config to the scene's UI, camera, drag service and sound.
//
// Fields: mainMenuConfig, mainMenuUI and gamePlayUI (objects), sandboxUI (the library window).
class LevelSetUp : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(IDragService& dragService, CameraController& cameraController, AudioSystem& audioSystem,
                   RestartButton& restartButton, ExitCharacterButton& exitCharacterButton, JumpButton& jumpButton,
                   ExitVehicleButton& exitVehicleButton, DropWeaponButton& dropWeaponButton,
                   UserProfileUI& userProfileUI);

    // May be called again for another location: it overwrites the settings of the last one. The
    // config is kept by reference, not copied.
    void SetupConfig(const LevelConfig& config);
    // The menu's.
    void DefaultConfig();
    // None until SetupConfig has run once; in the menu it is the menu's config, not null.
    const LevelConfig* CurrentLevelConfig() const { return _currentLevelConfig; }

private:
    void SetupWindows(const LevelConfig& config);
    void SetupButtons(const LevelConfig& config);
    void SetupCamera(const LevelConfig& config);

    Ref<const LevelConfig> _mainMenuConfig;
    Ref<Object> _mainMenuUI;
    Ref<Object> _gamePlayUI;
    Ref<BaseWindow> _sandboxUI;
    Ref<const LevelConfig> _currentLevelConfig;

    Ref<IDragService> _dragService;
    Ref<CameraController> _cameraController;
    Ref<AudioSystem> _audioSystem;
    // Construct takes the exact button types so that each is injected by its own, but here they
    // are held by their base, which has all that the setup calls.
    Ref<ScaledButton> _restartButton;
    Ref<ScaledButton> _exitCharacterButton;
    Ref<ScaledButton> _jumpButton;
    Ref<ScaledButton> _exitVehicleButton;
    Ref<ScaledButton> _dropWeaponButton;
    Ref<UserProfileUI> _userProfileUI;
};

}  // namespace tumbleyard::Sandbox
