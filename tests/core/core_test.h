#pragma once

#include <string>
#include <vector>

#include "app/modules.h"
#include "platform/inject/container.h"
#include "platform/services/files.h"
#include "platform/ui/text.h"
#include "support/world_test.h"

namespace tumbleyard::Core {

// The game's real project container. It is built by Launch, so a test can first bind fakes or write to the data folder.
class CoreTest : public WorldTest {
protected:
    CoreTest() : WorldTest(RegisterGameTypes) {}

    void Launch() {
        scenes.BuildProject();
        RunFrames();
    }
    template <class T>
    T& Service() {
        return scenes.SceneContainer().Resolve<T>();
    }
    template <class Contract, class Fake>
    Fake& BindFake() {
        Container& project = scenes.ProjectContainer();
        return project.BindAs<Contract>(project.Make<Fake>());
    }
    const std::string& TextAt(std::string_view path) { return At(path).Get<Text>().GetText(); }
    void WriteRemoteConfig(std::string_view json) { WriteFileSafely(dataFolder.Path() + "/remote-config.json", json); }
    std::string Journal() const { return ReadFile(dataFolder.Path() + "/events.jsonl").value_or(""); }
};

}  // namespace tumbleyard::Core
