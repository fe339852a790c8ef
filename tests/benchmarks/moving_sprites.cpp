/*
 * Times frames in which every sprite moves although only the roots are turned. The sprites hang in
 * chains of parents and children, so each root's turn has to be carried down to its descendants.
 * Allocations are counted over the whole loop, and the draw list is read once after it.
 */
#include <benchmark/benchmark.h>

#include "platform/render/drawing.h"
#include "playtest/allocation_count.h"
#include "support/test_world.h"

namespace tumbleyard {
namespace {

// 400 chains of 5 links make the 2000 sprites.
constexpr int kTrees = 400;
constexpr int kDepth = 5;

void FrameOf2000MovingSprites(benchmark::State& state) {
    TestWorld test;
    test.Make("components: {Camera: {size: 14}}");
    test.content.Define("even", "{at: [0.3, 0], components: {SpriteRenderer: {sprite: render/disc}}}");
    test.content.Define("odd", "{at: [0.3, 0], rotation: 20, components: {SpriteRenderer: {sprite: render/quarters}}}");
    std::vector<Object*> roots;
    for (int tree = 0; tree < kTrees; ++tree) {
        // A grid of 20 by 20, from -10 to 9 each way: tree 25 stands at (-5, -9).
        Object* link = &test.Spawn("even", {.position = Vec2(tree % 20 - 10, tree / 20 - 10)});
        roots.push_back(link);
        // Each new link becomes the parent of the next, and the two templates alternate along the
        // chain.
        for (int depth = 1; depth < kDepth; ++depth) link = &test.Spawn(depth % 2 ? "odd" : "even", {.parent = link});
    }
    // The first frames may set things up, so they run before the count starts.
    test.RunFrames(2);

    const auto allocationsBefore = Playtest::AllocationCount();
    for (auto _ : state) {
        for (Object* root : roots) root->SetLocalRotation(root->LocalRotation() + 1);
        test.RunFrames();
    }
    const auto allocations = static_cast<double>(Playtest::AllocationCount() - allocationsBefore);
    const DrawList& list = test.world.Get<Drawing>().List();
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = list.DrawCalls();
    // Four vertices to a sprite: 8000 vertices would give 2000.
    state.counters["sprites"] = static_cast<double>(list.Vertices().size()) / 4;
}
BENCHMARK(FrameOf2000MovingSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard
