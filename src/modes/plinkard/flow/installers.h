#pragma once

#include "modes/plinkard/audio/plinkard_audio.h"
#include "platform/inject/installer.h"

namespace tumbleyard {
class Button;
}  // namespace tumbleyard

namespace tumbleyard::Core {
class GameFactory;
class InterLevelUI;
class ScenePhysics;
class Tutorial;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class BackgroundImageSetter;
class BulletPlack;
class BulletsPool;
class LevelSwitcher;
class PlayerInput;
class PlinkardProgressionRule;

// Binds what the mode's levels and their objects ask for.
class PlinkardInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Template<PlinkardAudioService> _audioServicePrefab;
    Ref<Core::GameFactory> _gameFactory;
    Ref<BulletPlack> _bulletPlack;
    Ref<Core::InterLevelUI> _interLevelUI;
    Ref<Core::Tutorial> _tutorial;
};

// Starts the mode when it wakes, so it belongs after everything else in the scene.
class GameInstaller : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(ModeAudioService& audioService) {
        _audioService = dynamic_cast<PlinkardAudioService*>(&audioService);
    }
    void Awake() override;

private:
    Ref<Core::ScenePhysics> _physics;
    Ref<LevelSwitcher> _levelSwitcher;
    Ref<Button> _replayButton;
    Ref<BackgroundImageSetter> _backgroundImageSetter;
    Ref<PlayerInput> _input;
    Ref<BulletsPool> _bulletsPool;
    Ref<PlinkardProgressionRule> _progressionRule;
    Ref<PlinkardAudioService> _audioService;
};

}  // namespace tumbleyard::Plinkard
