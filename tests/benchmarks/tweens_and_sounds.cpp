/*
 * Times one frame of a world with 1000 endless tweens and 50 looping sounds, and reports the
 * allocations per frame beside the time.
 */
#include <benchmark/benchmark.h>

#include "platform/audio/audio.h"
#include "platform/tween/tween.h"
#include "playtest/allocation_count.h"
#include "support/test_world.h"

namespace tumbleyard {
namespace {

void FrameOf1000TweensAnd50LoopingSounds(benchmark::State& state) {
    TestWorld test;
    test.world.Get<Audio>().SetOutput(AudioOutput::OpenMemory());
    for (int i = 0; i < 1000; ++i) TweenMove(test.world.Create("Mover"), {1, 1}, 1).SetLoops(kForever, LoopType::Yoyo);
    for (int i = 0; i < 50; ++i)
        test.Make("components: {AudioSource: {clip: audio/tone, loop: true, playOnEnable: true}}");
    // These frames run before the count is first read, so what they allocate is not charged to the
    // measured ones.
    test.RunFrames(2);

    const uint64_t before = Playtest::AllocationCount();
    for (auto _ : state) test.RunFrames();
    const auto allocations = static_cast<double>(Playtest::AllocationCount() - before);
    // kAvgIterations divides the total by the number of iterations.
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}
BENCHMARK(FrameOf1000TweensAnd50LoopingSounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard
