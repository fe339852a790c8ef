/*
 * Runs the platform for tests by advancing its world a sixtieth of a second at a time, and builds
 * objects from templates in it. Frames pass only through RunFrames, on which the other ways of
 * waiting rest.
 */
#include "support/test_world.h"

#include <stdexcept>

#include "platform/inject/container.h"

namespace tumbleyard {
namespace {

constexpr int kFramesPerSecond = 60;

int FramesIn(float seconds) {
    // Rounds to the nearest frame, since a product just below a whole number would lose one if cut
    // off: 0.3 s is 18 frames.
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// Goes depth first, a parent before its children. The slash in front makes whole names match:
// "/Edge" finds "Saber/Edge" but not "Saber/BladeEdge".
Object* FindByPathEnd(const std::vector<Object*>& objects, const std::string& end) {
    for (Object* object : objects) {
        if (('/' + object->Path()).ends_with(end)) return object;
        if (Object* below = FindByPathEnd(object->Children(), end)) return below;
    }
    return nullptr;
}

}  // namespace

TestWorld::TestWorld(std::function<void(TypeRegistry&)> registerTypes, uint64_t seed)
    : runtime({.seed = seed,
               .contentFolders = {ProgramFolder() + "/content", ProgramFolder() + "/test-content"},
               .dataFolder = dataFolder.Path(),
               .registerTypes = std::move(registerTypes)}),
      world(runtime.GetWorld()),
      content(world.Get<Content>()),
      scenes(world.Get<Scenes>()) {}

void TestWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(1.0 / kFramesPerSecond);
}

void TestWorld::Run(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float withinSeconds) {
    // The condition is checked before the first frame and after the last, so 0.1 s allows 6 frames
    // and 7 checks.
    for (int left = FramesIn(withinSeconds); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

Object& TestWorld::Make(const std::string& yaml, const Placement& placement) {
    // A fresh number for each call keeps an earlier template from being redefined.
    const std::string id = "made" + std::to_string(++_madeCount);
    content.Define(id, yaml);
    return Spawn(id, placement);
}

Object& TestWorld::Spawn(const std::string& id, const Placement& placement) {
    return scenes.SceneContainer().Instantiate(content.GetTemplate(id), placement);
}

void TestWorld::LoadScene(const std::string& name) {
    const auto load = scenes.Load(name);
    RunUntil([&] { return load->IsDone(); });
}

Object& TestWorld::At(std::string_view pathEnd) {
    Object* found = FindByPathEnd(world.Roots(), '/' + std::string(pathEnd));
    if (!found) throw std::runtime_error("No object's path ends in " + std::string(pathEnd));
    return *found;
}

}  // namespace tumbleyard
