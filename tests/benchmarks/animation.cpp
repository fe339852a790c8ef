/*
 * Measures the frame cost of animated figures and of particles, along with the allocations made.
 * Each benchmark fills its own world and hands it to a shared loop, which warms it up and then
 * times single frames. Building the world and warming it up stay outside the timing.
 */
#include <benchmark/benchmark.h>

#include "platform/animation/animation_mixer.h"
#include "platform/animation/rig/limb_solver.h"
#include "platform/animation/skeleton.h"
#include "playtest/allocation_count.h"
#include "support/test_world.h"

namespace tumbleyard {
namespace {

void MeasureFrames(benchmark::State& state, TestWorld& test) {
    // Lets start-up work and its allocations pass before the count begins.
    test.Run(5);
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = Playtest::AllocationCount();
        test.RunFrames();
        allocations += Playtest::AllocationCount() - before;
    }
    // The library divides the sum by the iterations: 30 allocations over 10 frames show as 3.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

// Each blends two clips and solves one limb. There is no camera, so nothing is drawn.
void Animate15Figures(benchmark::State& state) {
    TestWorld test;
    AnimationClip& walk = test.content.GetAsset<AnimationClip>("motion/walk");
    for (int i = 0; i < 15; ++i) {
        Object& figure = test.Spawn("motion/walker");
        figure.Get<Skeleton>().RemoveNow();
        figure.FindInChildren<LimbSolver>()->SetWeight(1);
        AnimationMixer& mixer = figure.Add<AnimationMixer>();
        // The parameter lies midway between the two clips' points, (0, 0) and (0, 1), so that
        // neither drops out of the blend.
        mixer.Play(mixer.CreateBlend({{{walk, {0, 0}}, {walk, {0, 1}}}})).SetParameter({0, 0.5f});
    }
    MeasureFrames(state, test);
}
BENCHMARK(Animate15Figures)->Unit(benchmark::kMicrosecond);

void MoveAndDraw2000Particles(benchmark::State& state) {
    TestWorld test;
    // Unlike the figures above, this world has a camera, so drawing is part of the cost.
    test.Make("components: {Camera: {}}");
    for (int i = 0; i < 20; ++i) {
        test.Make(
            "components: {ParticleSystem: {sprite: core/effects/dot, rate: 100, loop: true, gravity: 2, "
            "sizeOverLife: {0: 1, 1: 0}, alphaOverLife: {0: 1, 1: 0}}}");
    }
    MeasureFrames(state, test);
}
BENCHMARK(MoveAndDraw2000Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tumbleyard
