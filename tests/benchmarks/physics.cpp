/*
 * Measures a physics step with many touching bodies, a stamp on one body part and the breaking of
 * a wall. The first raises the solver phase directly instead of running whole frames, and compares
 * the time with what the physics reports for its solver. The other two undo their damage in every
 * round, so that each iteration meets the same state.
 */
#include "platform/physics/physics.h"

#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/destruction/destructible_sprite.h"
#include "platform/destruction/destruction.h"
#include "platform/destruction/destruction_parts.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_library.h"
#include "platform/render/sprite_renderer.h"
#include "playtest/allocation_count.h"
#include "support/test_world.h"

namespace tumbleyard {
namespace {

// Like a character's bone, it wants to know of every contact on every step.
struct Feeler : Component, ContactListener {
    void OnContactStay(const Contact&) override { ++touches; }
    int touches = 0;
};

// Every body is tossed about a little, so that none sleeps. `step_per_solver` is the whole step over Box2D's part.
void StepOf15RagdollsAnd40Boxes(benchmark::State& state) {
    TestWorld test;
    test.Make("components: {EdgeCollider: {points: [[-2, 50], [-2, 0], [46, 0], [46, 50]]}}");
    // The ragdolls stand at x from 0 to 42 and the boxes reach 42.9, all between the walls at -2
    // and 46.
    for (int i = 0; i < 15; ++i) test.Spawn("physics/ragdoll", {.position = Vec2{i * 3, 0}});
    for (int i = 0; i < 40; ++i)
        test.Make("components: {Rigidbody: {}, BoxCollider: {}}", {.position = Vec2{i * 1.1f, 4}});
    // Gathers the ragdolls' bodies as well as the boxes, so that all are stirred and all listen
    // for contacts.
    const std::vector<Rigidbody*> bodies = test.world.FindAll<Rigidbody>();
    for (Rigidbody* body : bodies) body->GetObject().Add<Feeler>();

    RandomSource& random = test.world.Rng();
    const auto stir = [&] {
        for (Rigidbody* body : bodies) body->AddImpulse(random.InsideUnitCircle() * 0.05f);
    };
    Scope owner;
    // Stirs the bodies during the warm-up. The loop below raises only the solver phase, so it has
    // to call stir itself.
    test.world.On(Phase::FixedUpdate).Add(&owner, stir);
    test.Run(5);

    const Physics& physics = test.world.Get<Physics>();
    // The solver's time is a running total, so the share of the loop is the difference from this
    // reading.
    const double solverBefore = physics.SolverSeconds();
    // std::clock counts the processor time of the process, not time on the wall.
    const std::clock_t start = std::clock();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = Playtest::AllocationCount();
        stir();
        test.world.On(Phase::Solver).Raise();
        allocations += Playtest::AllocationCount() - before;
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // 3 seconds for the loop with 2 in the solver give 1.5. The loop's time includes the stirring.
    state.counters["step_per_solver"] = seconds / (physics.SolverSeconds() - solverBefore);
    // A total over all iterations, not an average, so even a single allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(StepOf15RagdollsAnd40Boxes)->Unit(benchmark::kMillisecond);

// The dearest case: the first wound, which also copies the pixels, among 165 other body parts.
void StampOnABodyPart(benchmark::State& state) {
    TestWorld test;
    // The others stand at x from 1 to 165, leaving the origin to the part that is stamped.
    for (int i = 1; i <= 165; ++i) test.Spawn("destruction/part", {.position = Vec2{i, 0}});
    Object& part = test.Spawn("destruction/part");
    const Sprite* blot = &test.world.Get<SpriteLibrary>().Get("destruction/blot");
    for (auto _ : state) {
        // Puts the whole shape back, so that every stamp is a first wound. The time this takes is
        // measured too.
        part.Get<DestructibleSprite>().SetShape(part.Get<SpriteRenderer>().GetSprite());
        test.world.Get<Destruction>().Stamp(
            {.size = Vec2{0.3f}, .angle = 30, .shape = blot, .paint = StampPaint::Wound}, LayerMask::All());
    }
}
BENCHMARK(StampOnABodyPart)->Unit(benchmark::kMillisecond);

void FractureAndTraceAWall(benchmark::State& state) {
    TestWorld test;
    for (auto _ : state) {
        test.Spawn("destruction/wall").Get<SpriteFracturer>().TryFracture();
        // Clears away what the wall left, or the pieces would pile up from one iteration to the
        // next. This and the frame after it are within the timing.
        for (const DestructibleSprite* piece : test.world.FindAll<DestructibleSprite>()) piece->GetObject().Destroy();
        test.RunFrames();
    }
}
BENCHMARK(FractureAndTraceAWall)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tumbleyard
