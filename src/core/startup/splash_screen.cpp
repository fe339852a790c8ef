/*
 * Plays a clip once together with the intro sound and loads the menu when the clip completes.
 * Construct must run before OnEnable, which hands over the callback made there.
 */
#include "core/startup/splash_screen.h"

#include "core/audio/global_audio.h"
#include "core/scenes/scene_loader.h"
#include "platform/animation/skeleton.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void SplashScreen::Describe(Fields& fields) {
    fields.Required("graphic", _graphic);
    fields.Required("splashAnimation", _splashAnimation);
    fields.Required("audioFacade", _audioFacade);
}

void SplashScreen::Construct(SceneLoader& sceneLoader) {
    // Kept in a field so that each enabling can attach it again.
    _onAnimationFinished = [loader = Ref(sceneLoader)] { loader->Load(LoadableScene::Menu); };
}

void SplashScreen::OnEnable() {
    _graphic->SetAnimation(1, *_splashAnimation, false).OnComplete.Add(this, _onAnimationFinished);
    _audioFacade->PlayIntro();
}

}  // namespace tumbleyard::Core
