#pragma once

#include <memory>
#include <string>

#include "core/scenes/loadable_scene.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class SceneLoad;
}

namespace tumbleyard::Core {

// The overlay that covers the screen while a scene loads.
class SceneLoaderView : public Component {
public:
    void Activate() { GetObject().SetActive(true); }
    void Deactivate() { GetObject().SetActive(false); }
};

// Changes scenes behind the loading overlay. Operations: Load (with a scene's name).
class SceneLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SceneLoaderView& view) { _view = view; }

    void Load(LoadableScene scene);
    void Load(const std::string& sceneId);

    // Raised before every load, while the old scene is still there.
    Event<> OnLoad;

private:
    Routine CoverUntilDone(std::shared_ptr<SceneLoad> load);

    Ref<SceneLoaderView> _view;
};

}  // namespace tumbleyard::Core
