#include "sandbox/shell/menu/scene_transition.h"

#include "platform/content/fields.h"
#include "platform/runtime/scenes.h"
#include "platform/services/translations.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tumbleyard::Sandbox {

namespace {

constexpr int kMainSceneIndex = 1;

}  // namespace

void SceneTransition::Describe(Fields& fields) {
    fields.Required("backgroundImage", _backgroundImage);
    fields.Required("loadingBlock", _loadingBlock);
    fields.Required("loadingText", _loadingText);
    fields.Required("loadingImage", _loadingImage);
    fields.Optional("loadSceneOnStart", _loadSceneOnStart);
}

void SceneTransition::Start() {
    _instance = this;
    _loadingImage->SetFill(0);
    if (_shoudPlayAnimation) {
        TweenFade(*_backgroundImage, 0, _fillBackgroundDuration);
        _loadingBlock->SetActive(false);
    }
    if (_loadSceneOnStart) SwitchToMainScene();
}

void SceneTransition::SwitchToMainScene() {
    SceneTransition& screen = *_instance;
    KillTweens(screen._backgroundImage.Get());
    screen._backgroundImage->SetAlpha(1);
    screen._loadingBlock->SetActive(true);
    screen._loadSceneOperation = screen.Use<Scenes>().Load(kMainSceneIndex);
    screen.ShowNextDots();
    screen.CancelCalls();
    screen.CallEvery(_changeLoadTextDelay, _changeLoadTextDelay, [&screen] { screen.ShowNextDots(); });
}

void SceneTransition::Update() {
    if (!_loadSceneOperation) return;
    _fakeProgress = std::min(_fakeProgress + Time().Delta(), _fakeLoadDuration);
    if (_fakeProgress >= _fakeLoadDuration) OnAnimationOver();
    _loadingImage->SetFill(_fakeProgress * _fakeProgressMax + _loadSceneOperation->Progress() * (1 - _fakeProgressMax));
}

void SceneTransition::OpenFast() {
    _backgroundImage->SetAlpha(0);
    _loadingBlock->SetActive(false);
}

void SceneTransition::ShowNextDots() {
    _loadingText->SetText(Use<Translations>().Translate("LOADING") + std::string(_currentDots, '.'));
    _currentDots = _currentDots % _dotCount + 1;
}

}  // namespace tumbleyard::Sandbox
