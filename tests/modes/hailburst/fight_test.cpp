/*
 * Plays short fights in rooms built by Open and checks what comes of them: first the hero's jumps,
 * hits, healing and shots, then the enemies' states, bounds and attacks. Two fixtures each add a
 * helper to Arena, one that jumps and measures the height, one that names an enemy's current
 * state. The game moves on as the helpers run frames, so the waits between two steps decide what a
 * check gets to see. Opening a room again within a test starts its next case.
 */
#include "arena.h"
#include "modes/hailburst/ai/state_machine.h"
#include "modes/hailburst/enemies/enemy_bullet.h"
#include "modes/hailburst/input/input_service.h"
#include "modes/hailburst/weapons/bullet.h"

namespace tumbleyard::Hailburst {
namespace {

struct HailburstHero : Arena {
    // Holds the button that many times in a row, and waits for the landing.
    float Jump(int presses, float hold) {
        float peak = 0;
        for (int press = 0; press < presses; ++press) {
            player.SetKey(Key::Space, true);
            // The peak is gathered in each phase, because the top of an early jump may be passed
            // before the last wait begins.
            peak = std::max(peak, PeakWithin(hold));
            player.SetKey(Key::Space, false);
            peak = std::max(peak, PeakWithin(0.1f));
        }
        // The hero still has to rise and fall after the release. The 1.3 seconds let it land, so
        // that the next call starts from the ground.
        return std::max(peak, PeakWithin(1.3f));
    }
};

TEST_F(HailburstHero, JumpsByHowLongTheButtonIsHeldAndTwiceAtMostAfterAnyLanding) {
    Open();
    const float hop = Jump(1, 0.04f);
    const float full = Jump(1, 0.27f);
    EXPECT_GT(full, 2.7f);
    EXPECT_LT(hop, full - 1);
    EXPECT_GT(Jump(1, 0.27f), 2.7f);
    const float twice = Jump(2, 0.27f);
    EXPECT_GT(twice, 5);
    // A third press in the air adds nothing, so three presses reach the height of two.
    EXPECT_NEAR(Jump(3, 0.27f), twice, 0.4f);
}

TEST_F(HailburstHero, JumpsUpThroughALedgeAndDropsBackThroughIt) {
    Open({}, {}, "{name: Ledge, from: hailburst/worlds/meadow/ledge, at: [3, 2.3]}");
    Jump(1, 0.27f);
    // The jump from below has ended on the ledge at 2.3 and not back on the floor.
    EXPECT_NEAR(PeakWithin(0.5f), 2.3f, 0.05f);
    player.HoldKey(Key::S, 0.1f);
    player.Wait(0.6f);
    EXPECT_NEAR(PeakWithin(0.1f), 0, 0.05f);
    // Dropping through the ledge must not use up a jump: after landing, both are there again.
    EXPECT_GT(Jump(2, 0.27f), 5);
}

TEST_F(HailburstHero, ComesDownWhenTheControlsAreHiddenInMidJump) {
    Open();
    player.HoldKey(Key::D, 0.1f);
    player.PressKey(Key::Space);
    player.Step();
    IInputService& input = player.Service<IInputService>();
    input.Deactivate();
    // Space is still down here, yet the service must report no press, hold or release once it is
    // off.
    EXPECT_FALSE(input.IsJumpButtonPressDown() || input.IsJumpButtonPress() || input.IsJumpButtonPressUp());
    player.Wait(1);
    EXPECT_NEAR(PeakWithin(0.1f), 0, 0.05f);
    // Space goes up while the controls are hidden, so the jump after Activate comes from a new
    // press.
    player.ReleaseKey(Key::Space);
    input.Activate();
    EXPECT_GT(Jump(1, 0.27f), 2.7f);
}

TEST_F(HailburstHero, IsKnockedBackAndThenSafeForAMoment) {
    Open();
    TheHero().TryDamage(40, {1, 0});
    // This hit and the one half a second later fall into the safe time after the first, so the
    // health is 300 - 40 = 260 and not 180.
    TheHero().TryDamage(40, {1, 0});
    player.Wait(0.5f);
    TheHero().TryDamage(40);
    EXPECT_EQ(TheHero().CurrentHealth(), 260);
    EXPECT_TRUE(player.SeesText("260") && player.SeesText("40"));
    EXPECT_GT(HeroAt().x, 3.2f);
    player.Wait(0.7f);
    EXPECT_FALSE(player.SeesText("40"));
    // By now 1.2 seconds have passed since the first hit and the safe time is over: 260 - 40 =
    // 220.
    TheHero().TryDamage(40);
    EXPECT_EQ(TheHero().CurrentHealth(), 220);
}

TEST_F(HailburstHero, HealsUpToItsChangedMaximum) {
    Open();
    TheHero().IncreaseHealthPercentage(50);
    TheHero().RestoringHealth(500);
    // The raised maximum is 300 * 1.5 = 450, and healing by 500 stops there.
    EXPECT_EQ(TheHero().CurrentHealth(), 450);
    TheHero().ReduceHealthPercentage(51);
    // Taking 51% off 450 leaves 220.5, which ends up as 221.
    EXPECT_EQ(TheHero().CurrentHealth(), 221);
}

TEST_F(HailburstHero, ShootsTheNearestEnemyInViewOnEitherSide) {
    Open({{"Dummy", {23, 0}}});
    player.Wait(1);
    EXPECT_EQ(player.Count("Hailburst.Bullet"), 0);

    // From the hero at x 3 the first dummy is 6 away, and the second, behind and above, only about
    // 3.8.
    Open({{"Dummy", {9, 0}}, {"Dummy", {0.7f, 3}}});
    player.Wait(2);
    EXPECT_EQ(DamageOn(0), 0);
    EXPECT_GE(DamageOn(1), 30);
}

TEST_F(HailburstHero, ABulletInheritsNothingFromItsLastFlight) {
    Open({{"Dummy", {8, 0}}}, {"Boomerang"});
    ASSERT_TRUE(player.WaitUntil([&] { return player.Find<Bullet>(); }));
    // The boomerang goes back to the pool in mid-flight and the perk goes off, so the next shot
    // can reuse the same object. If it kept the old behaviour, it would not end on the dummy.
    player.Service<BulletPool>().ReleaseAllItems();
    Perk("Boomerang").Off();
    ASSERT_TRUE(player.WaitUntil([&] { return DamageOn(0) > 0; }));
    EXPECT_FALSE(player.Find<Bullet>());
}

TEST_F(HailburstHero, AHomingBulletLeavesTheEnemyThatItPierces) {
    // The first dummy stands in the line of fire. A bullet that kept homing on it after piercing
    // it would not climb to the second, 3 units higher.
    Open({{"Dummy", {7, 0}}, {"Dummy", {10, 3}}}, {"HomingShots", "HugeShots"});
    player.Wait(1.5f);
    EXPECT_GT(DamageOn(1), 0);
}

struct HailburstEnemies : Arena {
    std::string StateOf(size_t enemy) const {
        IState* state = Enemies().at(enemy)->GetObject().Get<EnemyStateMachine>().CurrentState();
        // A state is named after the object its component sits on. The cast is by reference, so a
        // state that is not a component throws instead of giving null.
        return dynamic_cast<Component&>(*state).GetObject().Name();
    }
};

TEST_F(HailburstEnemies, EachGoesThroughItsStatesAndHurtsAHeroWhoStandsStill) {
    const std::pair<const char*, std::string> cases[] = {
        {"Slime", "Walk Rest Walk"},
        {"Spitter", "Wait Track Spit Track"},
        {"Sabretooth", "Prowl Snarl Pounce Charge Pant Prowl"},
        {"Sniper", "Wait Sight Fire Lower Watch Wait"},
        {"KingGloop", "Walk Track Spit Chase Erupt Walk"},
        {"OldFang", "Pace Snarl Pounce Charge Pant Track Roar Pace"},
    };
    for (const auto& [type, expected] : cases) {
        Open({{type, {7, 0}}}, {}, "{name: Block, from: hailburst/worlds/meadow/block, at: [11, 0]}");
        Disarm();
        std::string last = StateOf(0), states = last;
        const auto done = [&] {
            // The exchange stores the new name and returns the old one, so a state is added only
            // when it differs from the one before.
            if (std::exchange(last, StateOf(0)) != last) states += " " + last;
            // The hero may be hurt later than the last expected state, so states can grow longer
            // than expected. That is why only its beginning is compared below.
            return states.size() >= expected.size() && TheHero().CurrentHealth() < kFullHealth;
        };
        EXPECT_TRUE(player.WaitUntil(done, 12)) << type;
        EXPECT_EQ(states.substr(0, expected.size()), expected);
    }
}

TEST_F(HailburstEnemies, WalkersKeepToTheirLedgeAndFliersToTheRoom) {
    Open({{"ShadeSlime", {12, 2.3f}}, {"Bat", {22, 6}}, {"ShadeBat", {22, 2}}, {"Puffer", {23, 1}}}, {},
         "{name: Ledge, from: hailburst/worlds/meadow/ledge, at: [12, 2.3]}");
    Disarm();
    std::vector<Rect> roamed;
    // Each area starts as the single point where its enemy stands and grows to take in the places
    // it visits.
    for (const EnemyBase* enemy : Enemies()) roamed.push_back(Rect::Around(enemy->GetObject().Position(), {}));
    During(20, [&] {
        // Health is refilled during the run so that 20 seconds of attacks do not knock the hero
        // out.
        TheHero().ReloadHealth();
        for (size_t i = 0; i < roamed.size(); ++i) {
            const Vec2 place = Enemies()[i]->GetObject().Position();
            roamed[i] = {glm::min(roamed[i].min, place), glm::max(roamed[i].max, place)};
        }
    });
    // The ledge is centred on x 12, so the walker turns about 1.6 to either side.
    EXPECT_NEAR(roamed[0].min.x, 10.4f, 0.2f);
    EXPECT_NEAR(roamed[0].max.x, 13.6f, 0.2f);
    for (const Rect& area : roamed) {
        const Rect room{{0, 0}, {24, 7.2f}};
        EXPECT_TRUE(room.Contains(area.min) && room.Contains(area.max));
        // An enemy that stood still would pass the room check, so each must also have covered some
        // ground.
        EXPECT_GT(Length(area.Size()), 2);
    }
}

TEST_F(HailburstEnemies, AWallHidesTheHeroAndDeathCancelsAVolley) {
    Open({{"Spitter", {9, 0}}, {"Spitter", {3, 4}}}, {},
         "{name: Block, from: hailburst/worlds/meadow/block, at: [6, 0]}");
    Disarm();
    ASSERT_TRUE(player.WaitUntil([&] { return StateOf(1) == "Spit"; }));
    // The death falls within the Spit state, with a volley due. No bullet may show up in the 1.5
    // seconds after it.
    Kill(1);
    During(1.5f, [&] { EXPECT_FALSE(player.Find<EnemyBullet>()); });
    // The block at 6 stands between the hero at 3 and this spitter at 9, so it has not noticed the
    // hero.
    EXPECT_EQ(StateOf(0), "Wait");
}

TEST_F(HailburstEnemies, AFlierDragsTheHeroThroughAndHurtsItOnTheWayOut) {
    Open({{"Bat", {3.6f, 0.6f}}, {"Dummy", {23, 0}}});
    Enemies()[0]->SetEnabled(false);
    Disarm();
    EXPECT_EQ(TheHero().CurrentHealth(), kFullHealth);
    player.Wait(0.5f);
    // The bat started on the hero's right. The hero being beyond it now means that it was pulled
    // through.
    EXPECT_GT(HeroAt().x, Enemies()[0]->GetObject().Position().x);
    EXPECT_LT(TheHero().CurrentHealth(), kFullHealth);
}

TEST_F(HailburstEnemies, LightningStrikesEachOnceAndStopsAtItsCountOrItsReach) {
    const auto struck = [&](std::vector<float> places) {
        Foes foes;
        for (const float x : places) foes.push_back({"Dummy", {x, 0}});
        Open(foes, {"DeadlyLightningStrike"});
        Kill(0);
        std::vector<int> damage;
        // The dead dummy has left the list, so index 0 is now the one from the second place.
        for (size_t i = 0; i < Enemies().size(); ++i) damage.push_back(DamageOn(i));
        return damage;
    };
    // Four dummies remain. Three are struck, and the count ends the chain before the last.
    EXPECT_EQ(struck({6, 8, 10, 12, 14}), (std::vector{30, 30, 30, 0}));
    // The leap from 8 to 17 is beyond the reach, so the chain ends after one.
    EXPECT_EQ(struck({6, 8, 17}), (std::vector{30, 0}));
}

}  // namespace
}  // namespace tumbleyard::Hailburst
