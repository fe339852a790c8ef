#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/content/content.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scenes.h"
#include "platform/scene/component.h"
#include "platform/services/files.h"

namespace tumbleyard {

// The real platform with the game's and the tests' content, on a simulated clock of 60 frames a second.
class TestWorld {
public:
    explicit TestWorld(std::function<void(TypeRegistry&)> registerTypes = {}, uint64_t seed = 1);

    void RunFrames(int count = 1);
    // Lets real time pass.
    void Run(float seconds);
    // False when the condition did not come to hold in time.
    bool RunUntil(const std::function<bool()>& condition, float withinSeconds = 10);

    // An injected, awake copy of a template written in place.
    Object& Make(const std::string& yaml, const Placement& placement = {});
    // The same for a template file.
    Object& Spawn(const std::string& id, const Placement& placement = {});
    // Loads a scene by name or content id and runs its first frame.
    void LoadScene(const std::string& name);
    // The first object, active or not, whose path ends like this. Throws when there is none.
    Object& At(std::string_view pathEnd);

    TemporaryFolder dataFolder;
    Runtime runtime;
    World& world;
    Content& content;
    Scenes& scenes;

private:
    int _madeCount = 0;
};

}  // namespace tumbleyard
