/*
 * Measures a crowd of walking puppets among crates, and wounds on a single puppet's head. Both
 * spawn through the player's container and content, into a scene loaded beforehand. The crowd is
 * stepped by a shared lambda for the warm-up and the timed loop alike, so that the walk goes on
 * unbroken between them.
 */
#include <benchmark/benchmark.h>

#include "platform/content/content.h"
#include "platform/destruction/destructible_sprite.h"
#include "platform/inject/container.h"
#include "platform/render/sprite_renderer.h"
#include "playtest/player.h"
#include "sandbox/simulation/character/character.h"
#include "sandbox/simulation/health/stamp.h"

namespace tumbleyard::Sandbox {
namespace {

Object& Spawn(Playtest::Player& player, const std::string& id, Vec2 at) {
    return player.Service<Container>().Instantiate(player.Service<Content>().GetTemplate(id), {.position = at});
}

// The whole frame may cost three times the solver's share of it, and must not allocate.
void FifteenWalkingPuppetsAndFortyCrates(benchmark::State& state) {
    Playtest::Player player;
    player.LoadScene("sandbox/crowd");
    std::vector<Character*> puppets;
    // From -14 to 14 in steps of 2 makes 15 puppets.
    for (float x = -14; x <= 14; x += 2)
        puppets.push_back(&Spawn(player, "sandbox/units/puppet/puppet", {x, 0}).Get<Character>());
    // 4 rows of 5 columns, mirrored on both sides of the crowd, make 40 crates.
    for (float y = 0.5f; y < 4; ++y) {
        for (float x = 16.5f; x < 21; ++x) {
            Spawn(player, "sandbox/crate", {x, y});
            Spawn(player, "sandbox/crate", {-x, y});
        }
    }
    int frame = 0;
    const auto walk = [&] {
        // The counter rises once for each puppet, so by 15 a step, and the direction turns every
        // 1800 / 15 = 120 steps. The puppets walk left first.
        for (Character* puppet : puppets) puppet->InputMovement({++frame / 1800 % 2 ? 1 : -1, 0});
        player.Step();
    };
    // 1200 steps cover ten stretches of walking, so that buffers can reach their size before
    // allocations are counted.
    for (int warmUp = 0; warmUp < 1200; ++warmUp) walk();

    player.Measure();
    for (auto _ : state) walk();
    const Playtest::Figures figures = player.ReadFigures();
    state.counters["frame_ms"] = figures.frameMeanMs;
    state.counters["solver_ms"] = figures.solverMs;
    state.counters["ratio"] = figures.frameMeanMs / figures.solverMs;
    state.counters["allocations"] = figures.allocations;
}
// A fixed count, so that each run covers the same 30 stretches of walking.
BENCHMARK(FifteenWalkingPuppetsAndFortyCrates)->Iterations(3600)->Unit(benchmark::kMillisecond);

// At most 0.2 ms, split check included. The head is the largest part; every fourth wound is the first on a whole one.
void WoundOnThePuppetsHead(benchmark::State& state) {
    Playtest::Player player;
    player.LoadScene("sandbox/flat");
    Object& puppet = Spawn(player, "sandbox/units/puppet/puppet", {});
    // Gives the puppet time to settle before its head is looked up and wounded.
    player.Wait(0.5f);
    Object& head = *puppet.FindChild("Body/Head/Sprite");
    const Stamp& stamp = puppet.Add<Stamp>();
    const auto& flesh = player.Service<Content>().GetAsset<DestructableData>("sandbox/blood/flesh");
    int wounds = 0;
    for (auto _ : state) {
        // The wounds go round a point in the head's own space, at 0, 90, 180 and 270 degrees, so
        // they follow the head if it moves.
        stamp.Execute(&flesh, &flesh,
                      head.ToWorld(Vec2{0, 0.5f} + DirectionOf(static_cast<float>(wounds % 4) * 90) * 0.2f));
        // After the fourth wound the head is made whole again, so damage never builds up beyond
        // four. The reset falls within the timing.
        if (++wounds % 4 == 0) head.Get<DestructibleSprite>().SetShape(head.Get<SpriteRenderer>().GetSprite());
    }
}
BENCHMARK(WoundOnThePuppetsHead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard::Sandbox
