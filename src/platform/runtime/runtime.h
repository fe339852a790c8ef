#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace tumbleyard {

class TypeRegistry;

// What the outside decides about a run.
struct RuntimeOptions {
    uint64_t seed = 1;
    // Searched in order; the first that has a project.yaml describes the project.
    std::vector<std::string> contentFolders;
    // Where saves and preferences are kept.
    std::string dataFolder;
    std::string systemLanguage = "en";
    std::string_view version = "0";
    // Adds the game's own classes to the platform's.
    std::function<void(TypeRegistry&)> registerTypes;
};

// The folder of the running program, beside which the build puts `content` and the assets made from it.
std::string ProgramFolder();

// A World with all of the platform's systems, and no project container or scene yet: see Scenes.
class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    // Tells the application that it quits.
    ~Runtime();

    // Builds the project's container and asks for the first scene.
    void Launch();
    World& GetWorld() { return _world; }

private:
    World _world;
};

}  // namespace tumbleyard
