#include <benchmark/benchmark.h>

#include "platform/base/log.h"
#include "playtest/player.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/reloader.h"

namespace tumbleyard {
namespace {

// The Sandbox from the hub, up to the first frame of its title screen.
void SandboxSceneLoad(benchmark::State& state) {
    const LogCapture quiet;
    Playtest::Player player;
    player.LoadScene("Menu");
    for ([[maybe_unused]] auto round : state) {
        player.LoadScene("Sandbox");
        state.PauseTiming();
        player.LoadScene("Menu");
        state.ResumeTiming();
    }
}
BENCHMARK(SandboxSceneLoad)->Unit(benchmark::kMillisecond);

// The restart button in a yard: the whole scene again, straight into the same yard.
void SandboxReloadIntoALocation(benchmark::State& state) {
    const LogCapture quiet;
    Playtest::Player player;
    player.LoadScene("sandbox/backyard");
    for ([[maybe_unused]] auto round : state) {
        const Ref<Sandbox::LocationLoader> before = player.Service<Sandbox::LocationLoader>();
        player.Service<Sandbox::Reloader>().ReloadLocation();
        while (before || !player.IsInScene("Sandbox")) player.Step();
    }
}
BENCHMARK(SandboxReloadIntoALocation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard
