/*
 * Loads a level through a prepared save record, detonates its explosives and reports the worst
 * frames and the draw calls. The record must be in place before the scene loads, and a short wait
 * keeps the start of the level out of the measurement.
 */
#include <benchmark/benchmark.h>

#include "core/saves/session_progress_service.h"
#include "modes/plinkard/obstacles/breakables.h"
#include "platform/base/log.h"
#include "playtest/player.h"

namespace tumbleyard::Plinkard {
namespace {

// The last level, with all its explosives set off at once.
void PlinkardExplosions(benchmark::State& state) {
    const LogCapture quiet;
    Playtest::Player player;
    Core::PlinkardData record;
    // With 19 levels completed, the next to play is the last.
    record.LevelsCompleted = 19;
    player.Service<Core::SessionProgressService>().SetPlinkardData(record);
    player.LoadScene("Plinkard");
    state.counters["load_ms"] = player.ReadFigures().loadMs;
    player.Wait(0.5f);
    for ([[maybe_unused]] auto round : state) {
        player.Measure();
        for (DynamiteLogic* explosive : player.FindAll<DynamiteLogic>()) explosive->DelayHit(0, {});
        player.Wait(2);
    }
    state.counters["frame_p99_ms"] = player.ReadFigures().frameP99Ms;
    state.counters["draw_calls"] = player.ReadFigures().drawCalls;
}
// Runs once, because the explosives are spent after the first round.
BENCHMARK(PlinkardExplosions)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard::Plinkard
