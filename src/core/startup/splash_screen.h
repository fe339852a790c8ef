#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace tumbleyard {
class AnimationClip;
class Skeleton;
}  // namespace tumbleyard

namespace tumbleyard::Core {

class IntroAudioFacade;
class SceneLoader;

// Plays the opening animation with its sound once, then opens the hub.
class SplashScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SceneLoader& sceneLoader);
    void OnEnable() override;

private:
    Ref<Skeleton> _graphic;
    Ref<AnimationClip> _splashAnimation;
    Ref<IntroAudioFacade> _audioFacade;
    std::function<void()> _onAnimationFinished;
};

}  // namespace tumbleyard::Core
