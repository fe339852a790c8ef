#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/content/content.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/shell/flow/level_meta.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/progress/player_level_system.h"
#include "sandbox/shell/puzzle/ammo.h"
#include "sandbox/shell/puzzle/finger_control.h"
#include "sandbox/shell/puzzle/puzzle_bullet.h"
#include "sandbox/shell/puzzle/puzzle_gun.h"
#include "sandbox/shell/puzzle/puzzle_level.h"
#include "sandbox/simulation/health/health_component.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

// The first puzzle of the game: one bandit straight ahead, three bullets, one shot for all three lemons.
class PuzzleTest : public SandboxTest {
protected:
    PuzzleTest() : SandboxTest("sandbox/no-ads") { Enter(); }

    void Enter() {
        auto& content = player.Service<Content>();
        player.Service<LocationLoader>().LoadLocation(
            &content.GetAsset<LevelConfig>("sandbox/locations/puzzle/first-shot/config"));
        player.Wait(0.5f);
    }
    // Wins with the shots over the bandit's head first, and goes home from the win window.
    void WinAfterMisses(int misses) {
        for (int shot = 0; shot < misses; ++shot) ShootAt({-4, 8});
        ShootAt({6, 1.6f});
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("WinWindow"); }, 4));
        player.Wait(3);
        player.Tap("WinWindow/Home");
        player.Wait(1);
    }
    int Experience() { return player.Service<PlayerLevelSystem>().Experience(); }
    int Coins() { return player.Service<GameParamFactory>().GetParam(ParamType::SoftValue)->ValueInt(); }

    // Holds the finger on a world point long enough for the gun to turn there, and lets go.
    void ShootAt(Vec2 point) {
        player.Press(Playtest::Target::WorldPoint{point});
        player.Wait(0.8f);
        player.Release();
        player.Step();
    }
    LevelAmmo& Ammo() { return player.Get<LevelAmmo>(); }
};

TEST_F(PuzzleTest, EveryReleaseSpendsOneBulletHoweverOftenTheControlIsEnabled) {
    auto& control = player.Get<CharacterFingerControl>();
    control.OnRevive();
    control.OnRevive();
    player.Wait(0.2f);
    ShootAt({-4, 8});
    EXPECT_EQ(player.Count("PuzzleBullet"), 1);
    EXPECT_EQ(Ammo().CurrentAmmo(), 2);
}

TEST_F(PuzzleTest, MoreBulletsThanIconsShowEveryIcon) {
    const Object& row = player.Get<LevelAmmoUI>().GetObject();
    auto shown = [&] {
        int count = 0;
        for (const Object* icon : row.Children()) count += icon->IsActive();
        return count;
    };
    EXPECT_EQ(shown(), 3);
    Ammo().SetCurrentAmmo(40);
    EXPECT_EQ(shown(), 6);
    Ammo().SetCurrentAmmo(-2);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(Ammo().CurrentAmmo(), 0);
}

TEST_F(PuzzleTest, TheLemonsFollowTheShotsAndTheLastBulletLosesAfterADelay) {
    // Three shots over him and a fourth that fires nothing: the offer comes two seconds after the last.
    for (int shot = 0; shot < 3; ++shot) ShootAt({-4, 8});
    ShootAt({-4, 8});
    EXPECT_EQ(Ammo().CurrentAmmo(), 0);
    player.Wait(0.3f);
    EXPECT_FALSE(player.Sees("Lost/Revive"));
    player.Wait(1);
    ASSERT_TRUE(player.Sees("Lost/Revive"));
    // Neither end of a puzzle is silent.
    const auto sounds = [&](const char* path) { return player.Find(path)->Get<AudioSource>().IsPlaying(); };
    EXPECT_TRUE(sounds("Lost/Revive"));

    // Two more bullets after the revive; the win then pays one lemon for five shots where one was enough.
    player.Tap(Playtest::Target::Label{"Two more bullets"});
    player.Wait(0.5f);
    EXPECT_FALSE(player.Sees("Lost/Revive"));
    EXPECT_EQ(Ammo().CurrentAmmo(), 2);
    ShootAt({6, 1.6f});
    ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("WinWindow"); }, 4));
    EXPECT_TRUE(sounds("Safe/Won"));
    EXPECT_EQ(player.Service<LevelMeta>().TotalCollectable(), 1);
}

TEST_F(PuzzleTest, AFanIsOneShotOfFivePelletsAndAStoppedGunFiresNothing) {
    auto& gun = player.Get<PuzzleRangePickableWeapon>();
    int shots = 0;
    gun.Shooted.Add(&gun, [&shots] { ++shots; });
    gun.CanShoot = false;
    gun.Shoot();
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(player.Count("PuzzleBullet"), 0);
    gun.CanShoot = true;
    gun.MakeShotgunShot();
    EXPECT_EQ(player.Count("PuzzleBullet"), PuzzleRangePickableWeapon::kPellets);
}

TEST_F(PuzzleTest, ABulletThatHitsAPartWithNothingToHurtDealsNoDamageAndGoesOnAsUsual) {
    // A bandit with no wound to take on any part, between the hero and the level's own bandit.
    std::string parts;
    for (const char* bone : {"Head", "BodyUp", "BodyDown", "FrontArmUp", "FrontArmDown", "BackArmUp", "BackArmDown",
                             "FrontLegUp", "FrontLegDown", "BackLegUp", "BackLegDown"})
        parts += std::string(parts.empty() ? "" : ", ") + "{name: Body/" + bone + ", components: {HealthPart: remove}}";
    auto& bandit =
        Make("{from: sandbox/locations/puzzle/kit/bandit, children: [" + parts + "]}", {-3, 0}).Get<Character>();
    player.Wait(0.5f);
    const auto& health = bandit.GetObject().Get<HealthComponent>();
    Object& chest = BoneOf(bandit);
    auto& content = player.Service<Content>();
    for (const char* kind : {"bullet", "piercer"}) {
        SCOPED_TRACE(kind);
        const Vec2 from = chest.Position() - Vec2{1.5f, 0};
        auto& bullet = GetWorld().Instantiate(
            content.GetTemplate<PuzzleBullet>(std::string("sandbox/locations/puzzle/kit/") + kind), {.position = from});
        bullet.Shoot({1, 0}, 20, 60);
        const Object& flying = bullet.GetObject();
        player.Step(10);
        EXPECT_EQ(health.Health(), health.MaxHealth());
        EXPECT_FALSE(bandit.IsDead());
        // The plain bullet stops in him; the piercing one is through him and on its way.
        const bool piercing = std::string(kind) == "piercer";
        ASSERT_EQ(player.Count("PuzzleBullet"), piercing ? 1 : 0);
        if (piercing) {
            EXPECT_GT(flying.Position().x, from.x + 2.5f);
        }
    }
}

TEST_F(PuzzleTest, AStillBoulderHurtsOnlyWhenItSpinsPastItsThreshold) {
    // Held in place against a bandit's chest, so that only its spin (360 a second is fatal) can make it hurt.
    struct Case {
        float spin;
        bool hurts;
    };
    float x = -3;
    for (const Case& test : {Case{90, false}, Case{350, false}, Case{370, true}, Case{720, true}}) {
        SCOPED_TRACE(test.spin);
        auto& bandit = Make("{from: sandbox/locations/puzzle/kit/bandit}", {x, 0}).Get<Character>();
        x -= 6;
        player.Wait(0.5f);
        const auto& health = bandit.GetObject().Get<HealthComponent>();
        ASSERT_EQ(health.Health(), health.MaxHealth());
        Object& boulder =
            Make("{from: sandbox/locations/puzzle/kit/boulder, components: {Rigidbody: {type: kinematic}}}",
                 BoneOf(bandit).Position() + Vec2{1, 0});
        boulder.Get<Rigidbody>().SetAngularVelocity(test.spin);
        player.Step(5);
        EXPECT_EQ(health.Health() < health.MaxHealth(), test.hurts);
        boulder.Destroy();
    }
}

TEST_F(PuzzleTest, AReplayPaysOnlyForTheNewLemonsAndTheGainsOutlastARestart) {
    // Two misses first: one lemon, besides the level's own 40 experience and 30 coins.
    WinAfterMisses(2);
    EXPECT_EQ(Experience(), 45);
    EXPECT_EQ(Coins(), 40);

    player.Restart();
    player.LoadScene("sandbox/no-ads");
    EXPECT_EQ(Experience(), 45);
    EXPECT_EQ(Coins(), 40);
    // All three lemons now, of which two are new; the level itself pays nothing again.
    Enter();
    WinAfterMisses(0);
    EXPECT_EQ(Experience(), 55);
    EXPECT_EQ(Coins(), 60);

    Enter();
    WinAfterMisses(0);
    EXPECT_EQ(Experience(), 55);
    EXPECT_EQ(Coins(), 60);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
