#pragma once

#include <memory>

#include "platform/inject/installer.h"

namespace tumbleyard {
class Image;
class SceneLoad;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// A loading screen that leads to the second scene of the project's list, and fades away when it comes after another.
//
// Fields: backgroundImage, loadingBlock, loadingText, loadingImage (the bar's fill), loadSceneOnStart.
class SceneTransition : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // Needs a loading screen that has started.
    static void SwitchToMainScene();
    void OnAnimationOver() { _shoudPlayAnimation = true; }
    void OpenFast();

private:
    static constexpr float _fillBackgroundDuration = 1;
    static constexpr float _fakeProgressMax = 0.75f;
    static constexpr float _changeLoadTextDelay = 0.3f;
    static constexpr int _dotCount = 3;
    static constexpr float _fakeLoadDuration = 1.5f;

    void ShowNextDots();

    static inline Ref<SceneTransition> _instance;
    static inline bool _shoudPlayAnimation = false;

    Ref<Image> _backgroundImage;
    Ref<Object> _loadingBlock;
    Ref<Text> _loadingText;
    Ref<Image> _loadingImage;
    bool _loadSceneOnStart = false;

    std::shared_ptr<SceneLoad> _loadSceneOperation;
    float _fakeProgress = 0;
    int _currentDots = 1;
};

// The context of a scene that only shows a loading screen.
class LoadingSceneContext : public Context {};

}  // namespace tumbleyard::Sandbox
