#include <benchmark/benchmark.h>

#include "platform/base/log.h"
#include "playtest/player.h"

namespace tumbleyard {
namespace {

// All that a first start does up to the splash's first draw list, the two new save files included.
void StartUp(benchmark::State& state) {
    const LogCapture quiet;
    for ([[maybe_unused]] auto round : state) {
        const Playtest::Player player;
        benchmark::DoNotOptimize(player.IsInScene("Splash"));
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard
