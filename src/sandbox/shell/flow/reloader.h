#pragma once

#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace tumbleyard {
class Container;
class Scenes;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class LevelConfig;

// Loads the Sandbox scene anew and tells the new one which location to show. It lives in the project's container.
class Reloader : public Tracked {
public:
    explicit Reloader(Scenes& scenes) : _scenes(scenes) {}

    void ReloadLocation();
    // The menu comes after the last location of a type.
    void LoadNextLocation(bool = true);
    void LoadMenu();
    void ReloadScene();
    bool FirstLoad() const { return _reloadCounter == 0; }

    // Raised before the same location is loaded again.
    Event<> BeforeReload;

private:
    void HandOverLocation(Container& scene);

    Scenes& _scenes;
    Ref<const LevelConfig> _nextLevel;
    int _reloadCounter = 0;
};

}  // namespace tumbleyard::Sandbox
