/*
 * Plays a boss fight with scripted keys and reports load time, slow frames, draw calls and
 * allocations. The level plan is changed before the scene loads, and the perks are switched on
 * before measuring starts.
 */
#include <benchmark/benchmark.h>

#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/levels/level_plan.h"
#include "modes/hailburst/perks/perk_base.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "playtest/player.h"

namespace tumbleyard::Hailburst {
namespace {

// One world's boss against a hero with every perk, who runs and jumps about.
void HailburstBossWithEveryPerk(benchmark::State& state) {
    const LogCapture quiet;
    Playtest::Player player;
    auto& plan = player.Service<Content>().GetAsset<AllLevelsData>("hailburst/plan");
    // The boss pool takes the place of the tutorial's, and has to do so before LoadScene() for the
    // scene to use it.
    plan.TutorialLevelPool = plan.Worlds.at(state.range(0)).BossLevelPool;
    player.LoadScene("Hailburst");
    state.counters["load_ms"] = player.ReadFigures().loadMs;
    for (PerkBase* perk : player.FindAll<PerkBase>()) perk->On();
    const Ref<EnemyBase> boss = player.Get<EnemyBase>();
    for ([[maybe_unused]] auto round : state) {
        player.Measure();
        // Ends after 1800 frames, or sooner once the boss is gone.
        for (int frame = 0; frame < 1800 && boss; ++frame) {
            // Runs right for 60 frames, rests for 30, then does the same to the left. The jump
            // below repeats every 70 frames, so it falls at a different point of each run.
            player.SetKey(frame / 90 % 2 == 0 ? Key::D : Key::A, frame % 90 < 60);
            player.SetKey(Key::Space, frame % 70 < 10);
            player.Step();
        }
    }
    const Playtest::Figures figures = player.ReadFigures();
    state.counters["frames"] = figures.frames;
    state.counters["frame_p99_ms"] = figures.frameP99Ms;
    state.counters["draw_calls"] = figures.drawCalls;
    state.counters["allocations"] = figures.allocations;
}
// The argument is the index of the world, 0 to 2. One iteration each, since the fight uses up its
// boss.
BENCHMARK(HailburstBossWithEveryPerk)->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard::Hailburst
