#include "core/scenes/scene_loader.h"

#include <array>

#include "platform/content/fields.h"
#include "platform/runtime/scenes.h"

namespace tumbleyard::Core {
namespace {

// In the order of LoadableScene.
constexpr std::array kSceneNames{"Menu", "Sandbox", "Plinkard", "Hailburst"};

}  // namespace

void SceneLoader::Describe(Fields& fields) {
    fields.Operation("Load", static_cast<void (SceneLoader::*)(const std::string&)>(&SceneLoader::Load));
}

void SceneLoader::Load(LoadableScene scene) {
    Load(kSceneNames.at(static_cast<size_t>(scene)));
}

void SceneLoader::Load(const std::string& sceneId) {
    OnLoad.Raise();
    // Loads end in the order they were asked for, so only the last one may take the overlay away.
    StopAllRoutines();
    StartRoutine(CoverUntilDone(Use<Scenes>().Load(sceneId)));
}

Routine SceneLoader::CoverUntilDone(std::shared_ptr<SceneLoad> load) {
    _view->Activate();
    while (!load->IsDone()) co_await NextFrame();
    _view->Deactivate();
}

}  // namespace tumbleyard::Core
