/*
 * Benchmarks one scripted run of a Brawl inside a Playtest::Player and publishes the player's
 * figures, with the number of captured errors, as benchmark counters.
 */
#include <benchmark/benchmark.h>

#include "../sandbox/brawl.h"
#include "platform/base/log.h"

namespace tumbleyard::Sandbox {
namespace {

// Ten minutes of it.
void SandboxBrawl(benchmark::State& state) {
    const LogCapture log;
    Playtest::Player player;
    Brawl brawl(player);
    player.Measure();
    for ([[maybe_unused]] auto round : state) brawl.Run(600);
    const Playtest::Figures figures = player.ReadFigures();
    state.counters["frame_mean_ms"] = figures.frameMeanMs;
    state.counters["frame_p99_ms"] = figures.frameP99Ms;
    state.counters["solver_ms"] = figures.solverMs;
    state.counters["draw_calls"] = figures.drawCalls;
    state.counters["objects"] = figures.objects;
    state.counters["peak_mb"] = figures.peakMb;
    state.counters["errors"] = static_cast<double>(log.errors.size());
}
// One iteration, because brawl and player are built once outside the loop and a second Run would
// go on from the state the first one left.
BENCHMARK(SandboxBrawl)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard::Sandbox
