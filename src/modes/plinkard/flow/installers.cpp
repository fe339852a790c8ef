/*
 * Sets up the mode in two stages. PlinkardInstaller fills the container, including the audio
 * service that GameInstaller receives through Construct, and GameInstaller::Awake then readies the
 * scene's parts and starts a level. The order in Awake matters, because each step uses what
 * earlier ones prepared.
 */
#include "modes/plinkard/flow/installers.h"

#include "core/composition/game_factory.h"
#include "core/level_end/inter_level_ui.h"
#include "core/level_end/tutorial.h"
#include "core/physics/scene_physics.h"
#include "modes/plinkard/flow/background_image_setter.h"
#include "modes/plinkard/flow/level_switcher.h"
#include "modes/plinkard/flow/player_input.h"
#include "modes/plinkard/shooter/bullet_plack.h"
#include "modes/plinkard/shooter/bullets_pool.h"
#include "modes/plinkard/shooter/character.h"
#include "platform/content/fields.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/ui/button.h"

namespace tumbleyard::Plinkard {

void PlinkardInstaller::Describe(Fields& fields) {
    fields.Required("audioServicePrefab", _audioServicePrefab);
    fields.Required("gameFactory", _gameFactory);
    fields.Required("bulletPlack", _bulletPlack);
    fields.Required("interLevelUI", _interLevelUI);
    fields.Required("tutorial", _tutorial);
}

void PlinkardInstaller::InstallBindings(Container& container) {
    // It is bound under its base type, so GameInstaller casts it back to reach the mode's own
    // service.
    container.BindAs<ModeAudioService>(container.Instantiate(_audioServicePrefab));
    container.Bind(*_gameFactory);
    container.Bind(*_bulletPlack);
    container.Bind(*_interLevelUI);
    container.Bind(*_tutorial);
}

void GameInstaller::Describe(Fields& fields) {
    fields.Required("physics", _physics);
    fields.Required("levelSwitcher", _levelSwitcher);
    fields.Required("replayButton", _replayButton);
    fields.Required("backgroundImageSetter", _backgroundImageSetter);
    fields.Required("input", _input);
    fields.Required("bulletsPool", _bulletsPool);
    fields.Required("progressionRule", _progressionRule);
}

void GameInstaller::Awake() {
    _audioService->Initialize();
    _physics->Initialize();
    _bulletsPool->Initialize();
    _backgroundImageSetter->Initialize();
    // This comes before Initialize, which already uses the replay button and the progression rule.
    _levelSwitcher->ConstructOld(*_bulletsPool, *_input, *_backgroundImageSetter, *_replayButton, *_progressionRule);
    _levelSwitcher->Initialize();
    // Starting a level empties the field of bullets and looks up a background, so the pool and the
    // image setter are initialized above.
    _levelSwitcher->StartLevel(false);
    // The character is created while the level starts, so the input cannot be given it any
    // earlier.
    _input->SetCharacter(_levelSwitcher->GetCharacter());
    _input->Initialize();
}

}  // namespace tumbleyard::Plinkard
