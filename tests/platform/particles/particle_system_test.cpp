/*
 * Runs particle systems built from short YAML texts and checks how many particles they emit, how
 * these move, look and collide, and when an effect counts as finished. The particles themselves
 * stay hidden, so the tests judge by the count, the bounds, the drawn vertices and the collision
 * signal. Many effects use a speed, spread or size of nearly zero to make the expected place
 * exact.
 */
#include "platform/particles/particle_system.h"

#include "platform/render/drawing.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

class ParticleTest : public WorldTest {
protected:
    ParticleSystem& Effect(const std::string& fields, const std::string& object = "") {
        // An empty object text leaves a trailing comma, which a YAML flow mapping allows.
        return Make("{components: {ParticleSystem: {" + fields + "}}, " + object + "}").Get<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsItsRateAndBurstsAtAnyFrameRateWithoutUsingTheGamesRandomNumbers) {
    // A copy of the generator, compared with the original at the end: the next bits differ if an
    // effect drew from the world's own.
    RandomSource untouched = world.Rng();
    for (const int frameRate : {20, 60, 144}) {
        ParticleSystem& effect = Effect(
            "rate: 21, burst: 100, bursts: [{at: 0.3, count: 1000}], duration: 0.4, delay: 0.1, loop: true, lifetime: "
            "5");
        for (int frame = 0; frame < frameRate; ++frame) world.RunFrame(1.0 / frameRate);
        // One second less the delay leaves 0.9 seconds. The rate gives 21 * 0.9 = 18 whole
        // particles, the loops starting at 0, 0.4 and 0.8 give 3 * 100, and the timed bursts at
        // 0.3 and 0.7 give 2 * 1000. A lifetime of 5 keeps them all in the count.
        EXPECT_EQ(effect.Count(), 2318u) << frameRate;
    }
    EXPECT_EQ(world.Rng().Bits(), untouched.Bits());
}

TEST_F(ParticleTest, FliesWithTheEmittersScaleAndMirrorAndFalls) {
    ParticleSystem& effect = Effect("burst: 1, direction: 0, spread: 0, speed: 3, gravity: 10, lifetime: 2");
    effect.GetObject().SetLocalScale({-2, 2});
    RunFrames();
    effect.GetObject().SetPosition({50, 50});
    Run(1);
    // The mirrored scale turns a speed of 3 into -6 along x. Gravity is not scaled: half of 10
    // over one second squared is a fall of 5. Moving the emitter after the birth leaves the
    // particle where it was.
    EXPECT_TRUE(Near(effect.Bounds().Centre(), {-6, -5}));

    ParticleSystem& local = Effect("burst: 200, shape: box, speed: 0, size: 0.001, space: local");
    local.SetShapeScale({8, 2});
    RunFrames();
    local.GetObject().SetPosition({50, 50});
    // In local space the particles follow the object at once, without a frame in between. The
    // tolerances are wide because 200 random places do not quite fill the box.
    EXPECT_TRUE(Near(local.Bounds().Centre(), {50, 50}, 0.2f));
    EXPECT_TRUE(Near(local.Bounds().Size(), {8, 2}, 0.3f));
}

TEST_F(ParticleTest, AnEffectEndsWhenItsLastSystemDoesAndCanBeReused) {
    const std::string smoke =
        "children: [{name: Smoke, components: {ParticleSystem: {playOnEnable: false, rate: 30, loop: true}}}]";
    ParticleSystem& effect = Effect("playOnEnable: false, burst: 3, lifetime: 0.1, whenDone: deactivate", smoke);
    for (int use = 0; use < 2; ++use) {
        effect.GetObject().SetActive(true);
        Run(2);
        ASSERT_TRUE(effect.GetObject().IsActive()) << "it has not played yet";
        effect.Play();
        Run(2);
        effect.Stop();
        Run(0.9f);
        // The three particles of the parent died long ago. What keeps the effect playing is the
        // last of the child's smoke, which ends between 0.9 and 1.1 seconds after Stop.
        EXPECT_TRUE(effect.IsPlaying());
        Run(0.2f);
        EXPECT_FALSE(effect.GetObject().IsActive());
    }

    const Ref<ParticleSystem> once = Effect("burst: 3, lifetime: 0.1, whenDone: destroy");
    Run(0.2f);
    EXPECT_FALSE(once) << "a burst alone does not wait for the duration";
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLife) {
    Make("components: {Camera: {size: 3.6}}");
    Effect(R"(burst: 1, speed: 0, size: 1, colorOverLife: ["#ff0000", "#0000ff"], sizeOverLife: {0: 0, 1: 4})");
    RunFrames(31);
    const auto corners = world.Get<Drawing>().List().Vertices();
    ASSERT_EQ(corners.size(), 4u);
    // At half its life the particle has a size of 2, midway from 0 to 4, which is drawn 200 wide.
    // Blue is midway from 0 to 255.
    EXPECT_NEAR(Distance(corners[0].position, corners[1].position), 200, 0.1f);
    EXPECT_NEAR(corners[0].color.b, 128, 1);
}

TEST_F(ParticleTest, LeavesTheColliderItIsBornInAndReportsEachObjectItHits) {
    // The particles are born inside Limb and cross the trigger Zone, and neither may count as a
    // hit. Left and Right have their tops at -2.05 + 0.05 = -2 and meet at x = 0.
    Make(R"(
children:
  - {name: Limb, components: {BoxCollider: {}}}
  - {name: Zone, at: [0, -1], components: {BoxCollider: {size: [40, 0.2], trigger: true}}}
  - {name: Left, at: [-10, -2.05], components: {BoxCollider: {size: [20, 0.1]}}}
  - {name: Right, at: [10, -2.05], components: {BoxCollider: {size: [20, 0.1]}}}
)");
    ParticleSystem& effect = Effect(
        "burst: 40, direction: -90, spread: 20, speed: 30, gravity: 10, lifetime: 3, size: 0.001, "
        "collision: {layers: [Default], bounce: 0}");
    std::vector<std::string> struck;
    size_t hitCount = 0;
    effect.OnCollision.Add(&effect, [&](Object& other, std::span<const ParticleHit> hits) {
        struck.push_back(other.Name());
        hitCount += hits.size();
        for (const ParticleHit& hit : hits) {
            EXPECT_NEAR(hit.point.y, -2, 0.02f);
            EXPECT_EQ(hit.point.x < 0, other.Name() == "Left");
        }
    });
    Run(2);
    EXPECT_EQ(hitCount, 40u);
    // The 40 hits arrive in a few calls, grouped by the object struck. A particle that comes to
    // rest on the floor does not report again.
    EXPECT_LE(struck.size(), 4u);
    EXPECT_NEAR(effect.Bounds().min.y, -2, 0.03f);
}

}  // namespace
}  // namespace tumbleyard
