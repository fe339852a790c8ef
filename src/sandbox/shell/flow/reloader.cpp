/*
 * Carries the choice of location across a scene load. The choice is stored here, since this object
 * outlives the scene, and given to the new scene's loader once the load completes; null stands for
 * the menu.
 */
#include "sandbox/shell/flow/reloader.h"

#include "platform/runtime/scenes.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

namespace {

LocationLoader& CurrentLoader() {
    return DIContainerRef::GetContainer().Resolve<LocationLoader>();
}

}  // namespace

void Reloader::ReloadLocation() {
    BeforeReload.Raise();
    // Read before the load, while the old scene's loader can still be asked.
    _nextLevel = CurrentLoader().CurrentLevel();
    ReloadScene();
}

void Reloader::LoadNextLocation(bool) {
    _nextLevel = CurrentLoader().GetNextLocation();
    ReloadScene();
}

void Reloader::LoadMenu() {
    _nextLevel = nullptr;
    ReloadScene();
}

void Reloader::ReloadScene() {
    ++_reloadCounter;
    _scenes.Load("Sandbox")->Completed.Add(this, &Reloader::HandOverLocation);
}

void Reloader::HandOverLocation(Container& scene) {
    // Has to come before that loader's Initialize, which looks at the pending location.
    scene.Resolve<LocationLoader>().SetUpNextLocation(_nextLevel);
}

}  // namespace tumbleyard::Sandbox
