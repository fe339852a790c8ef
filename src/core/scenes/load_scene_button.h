#pragma once

#include "core/scenes/loadable_scene.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {

class SceneLoader;

// Opens a scene when the button on its object is pressed.
class LoadSceneButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SceneLoader& loader) { _loader = loader; }
    void Awake() override;

    void OnPressed();

private:
    LoadableScene _asset = LoadableScene::Menu;
    Ref<SceneLoader> _loader;
};

}  // namespace tumbleyard::Core
