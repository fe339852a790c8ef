/*
 * Plays whole runs and tests the windows around them. One test lets the bot go from the menu
 * through the tutorial and on until the levels of the plan have been played. The others open small
 * arenas to check level generation, content limits, revival by ads, and who gets a key or touch
 * when windows lie over the game. The window tests share a path: open a window, wait until it
 * shows, try the controls, close it and try again. The controls must be dead in between and come
 * back afterwards, and the perks give way to a knock-out.
 */
#include <gmock/gmock.h>

#include <set>

#include "arena.h"
#include "bot.h"
#include "core/ads/ads_service.h"
#include "core/saves/session_progress_service.h"
#include "modes/hailburst/debug/fps.h"
#include "modes/hailburst/input/keyboard_input_service.h"
#include "modes/hailburst/views/level_map.h"
#include "modes/hailburst/views/run_views.h"
#include "platform/base/enum_names.h"
#include "platform/content/node.h"
#include "platform/inject/container.h"
#include "platform/ui/text.h"

namespace tumbleyard::Hailburst {
namespace {

using testing::HasSubstr;

struct HailburstRun : ErrorFreeTest {
    Core::HailburstData Record() const { return player.Service<Core::SessionProgressService>().HailburstData(); }
    Level& CurrentLevel() const { return *player.Service<LevelsGenerator>().CurrentLevel(); }

    // Lets the bot act until another level has taken the place of this one, or gives up after 300
    // seconds. The Ref turns empty once its level is destroyed, and an empty one equals no current
    // level, so the loop ends then as well.
    bool FinishLevel() {
        const Ref<Level> level = CurrentLevel();
        const double deadline = player.GetWorld().Time().RealNow() + 300;
        while (&CurrentLevel() == level && player.GetWorld().Time().RealNow() < deadline) bot.Act();
        return &CurrentLevel() != level;
    }

    Playtest::Player player;
    // Keeps a reference to the player, so it has to be declared after it.
    Bot bot{player};
};

TEST_F(HailburstRun, APlayerGetsThroughTheTutorialAndEveryLevelOfEveryWorld) {
    player.LoadScene("Menu");
    player.Wait(0.5f);
    player.Tap("Hub/Hailburst");
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsInScene("Hailburst"); }));
    LevelsGenerator& generator = player.Service<LevelsGenerator>();
    const AllLevelsData& plan = player.Service<AllLevelsData>();
    // Ids of the levels in the three pools of each world. Each is struck off once it has been
    // played.
    std::set<std::string> unplayed;
    for (const WorldData& world : plan.Worlds)
        for (const LevelPool* pool : {&world.NormalLevelPool, &world.HealLevelPool, &world.BossLevelPool})
            for (const Template<Level>& level : *pool) unplayed.insert(level.File()->Id());

    int finished = 0;
    for (; finished < std::ssize(plan.TutorialLevelPool); ++finished) {
        EXPECT_FALSE(Record().IsTutorialCompleted);
        ASSERT_TRUE(FinishLevel()) << "stuck in " << CurrentLevel().GetObject().Name();
    }
    EXPECT_EQ(bot.lessons, 5);
    // The loop saw the flag still false at the start of each tutorial level, so it was the last of
    // them that set it.
    EXPECT_TRUE(Record().IsTutorialCompleted);

    // A run leaves some levels out, so the plan has to start again before all have come up.
    while (!unplayed.empty() || bot.wins <= std::ssize(plan.Worlds)) {
        // The counter starts at 1 and the list at 0, hence the subtraction. The id has to be read
        // before the level is played, because the generator moves on when it is finished.
        const std::string id = generator.CurrentIteration().Levels()[generator.LevelCounter() - 1].File()->Id();
        ASSERT_TRUE(FinishLevel()) << "stuck in " << id;
        // A level that comes up again is no longer in the set, so erasing it does nothing, but it
        // still counts as finished.
        unplayed.erase(id);
        ++finished;
    }
    EXPECT_EQ(Record().LevelsCompleted, finished);
    // Each fight offers perks until all are taken.
    EXPECT_EQ(bot.perks, 25);

    player.Restart();
    player.LoadScene("Hailburst");
    // The finished tutorial has survived the restart, so the new session opens with a normal
    // level.
    EXPECT_EQ(CurrentLevel().GetLevelType(), LevelType::Normal);
}

TEST_F(Arena, AWorldPlacesItsHealLevelByTheRatioAndSpreadsItsNormalLevels) {
    RandomSource random(7);
    // This is a copy, so changing the ratio below leaves the plan alone.
    WorldData world = Plan().Worlds.front();
    // The ratio times the world's four normal levels, rounded down, gives the number that come
    // before the heal level: 0.5 gives 2, and 0.9 gives 3.6 and so 3. Above 1, more normal levels
    // are added to get there, so 1.5 gives 6. The boss comes last.
    const std::pair<float, std::string> cases[] = {
        {0, "HNNNNB"}, {0.5f, "NNHNNB"}, {0.9f, "NNNHNB"}, {1.5f, "NNNNNNHB"}};
    for (const auto& [ratio, expected] : cases) {
        world.RatioNormalLevelsToHealLevel = ratio;
        const GenerationIteration iteration = GenerationIteration::OfWorld(world, random);
        std::string kinds;
        // Each level adds the first letter of its type, which turns the whole iteration into one
        // short string.
        for (const Template<Level>& level : iteration.Levels()) kinds += NameOf(level->GetLevelType())[0];
        EXPECT_EQ(kinds, expected);
    }

    UniqueRandomLevelService levels(random);
    levels.AddLevels(world.NormalLevelPool);
    Template<Level> last;
    for (int round = 0; round < 20; ++round) {
        std::set<std::string> seen;
        for (size_t i = 0; i < world.NormalLevelPool.size(); ++i) {
            const Template<Level> level = levels.GetLevel();
            // The exchange returns the level before this one. As last is kept from round to round,
            // the end of one round is also compared with the start of the next.
            EXPECT_NE(level, std::exchange(last, level));
            // Inserting an id that is already there returns false, so a level that repeats before
            // the whole pool has come up fails here.
            EXPECT_TRUE(seen.insert(level.File()->Id()).second);
        }
    }
}

TEST_F(Arena, APlanThatBreaksItsLimitsIsAContentError) {
    const std::string level = "hailburst/worlds/keep/spring";
    // Each row breaks one limit and keeps the others: an empty normal, heal or boss pool, or the
    // same level twice in the normal pool.
    const std::array<std::string, 4> cases[] = {{"", level, level, "normalLevelPool"},
                                                {level + "," + level, level, level, "twice"},
                                                {level, "", level, "healLevelPool"},
                                                {level, level, "", "bossLevelPool"}};
    for (const auto& [normal, heal, boss, complaint] : cases) {
        // The complaint doubles as the name of the asset, so that each case defines one of its
        // own.
        Library().Define(complaint,
                         fmt::format("{{asset: AllLevelsData, tutorialLevelPool: [{}], worlds: [{{"
                                     "countNormalLevel: 1, ratioNormalLevelsToHealLevel: 0, normalLevelPool: "
                                     "[{}], healLevelPool: [{}], bossLevelPool: [{}]}}]}}",
                                     level, normal, heal, boss));
        // Define stands outside the matcher, so it has to accept the text. The error must come
        // from Check.
        EXPECT_THAT([&] { Library().Check(complaint); }, testing::ThrowsMessage<ContentError>(HasSubstr("must not")))
            << complaint;
    }
}

TEST_F(Arena, OnlyAWholeAdRevivesAndTheLoseViewLeadsToTheHub) {
    // Waits for the text and 0.3 seconds more before the test taps a button. An ASSERT that fails
    // in here leaves only the lambda, not the test.
    const auto die = [&] {
        TheHero().TryDamage(500);
        ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText("Knocked out"); }));
        player.Wait(0.3f);
    };
    Open();
    die();
    EXPECT_FALSE(player.Sees("Stick"));
    player.Tap("Lose/Panel/Continue");
    player.Wait(1);
    // Closed after a second, the ad does not count as watched. The hero stays down, and the time
    // scale stays at 0.
    player.Tap("Rewarded/Close");
    EXPECT_TRUE(TheHero().IsDead());
    EXPECT_EQ(player.GetWorld().Time().Scale(), 0);

    // This ad is left to run to its end, and the revival follows without another tap.
    player.Tap("Lose/Panel/Continue");
    ASSERT_TRUE(player.WaitUntil([&] { return !TheHero().IsDead(); }));
    EXPECT_EQ(TheHero().CurrentHealth(), kFullHealth);
    player.HoldKey(Key::Right, 0.5f);
    // The hero was knocked out near its start at x 3, so being past 5 shows that the keys move it
    // again.
    EXPECT_GT(HeroAt().x, 5);

    die();
    player.Tap("Lose/Panel/Home");
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsInScene("Menu"); }));
    player.Step();
    // The knock-out had set the scale to 0. Left like that, it would freeze the menu.
    EXPECT_EQ(player.GetWorld().Time().Scale(), 1);
}

// One press does one thing: what is open over the scene goes first, and the hub only after.
TEST_F(Arena, EscapeLeavesOnlyOnceNothingIsOpenAndSpaceOrATapOnAnAdIsNoJump) {
    Open({{"Dummy", {22, 0}}});
    Core::AdsService& ads = player.Service<Core::AdsService>();
    // The second ad below follows the first within seconds, which a longer cooldown would prevent.
    ads.SetInterstitialCooldown(0, true);
    ads.TryShowInterstitial();
    player.Wait(0.5f);
    ASSERT_TRUE(player.SeesText("Ad break"));
    player.SetKey(Key::Space, true);
    // The press closes the ad while the key stays down for the whole second. The rest of the hold
    // must not turn into a jump.
    EXPECT_LT(PeakWithin(1), 0.05f);
    player.SetKey(Key::Space, false);
    EXPECT_FALSE(player.SeesText("Ad break"));
    // Nor is a tap that closes the ad over the jump button.
    ads.TryShowInterstitial();
    player.Wait(0.5f);
    ASSERT_TRUE(player.SeesText("Ad break"));
    player.Tap("Safe/Jump");
    EXPECT_LT(PeakWithin(1), 0.05f);
    EXPECT_FALSE(player.SeesText("Ad break"));

    Kill(0);
    player.Wait(0.3f);
    player.HoldKey(Key::Escape, 0.1f);
    // Escape neither dismisses the choice of a perk nor leaves for the hub.
    EXPECT_TRUE(player.SeesText("Pick a perk"));

    TheHero().TryDamage(500);
    ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText("Knocked out"); }));
    player.Tap("Lose/Panel/Continue");
    player.Wait(1);
    player.HoldKey(Key::Escape, 0.1f);
    EXPECT_FALSE(player.SeesText("Ad break"));
    // Escape closed the ad early, so no revival is due. The wait rules out a late one, and also
    // that the same press went on to leave the scene.
    player.Wait(3);
    EXPECT_TRUE(TheHero().IsDead() && player.SeesText("Knocked out"));
    player.HoldKey(Key::Escape, 0.1f);
    EXPECT_TRUE(player.WaitUntil([&] { return player.IsInScene("Menu"); }));
}

// Also when the hero is knocked out and revived while the window is open.
TEST_F(Arena, NoKeyOrTouchReachesTheHeroWhileAWindowIsOpenAndAllDoOnceItHasClosed) {
    const IInputService* input = nullptr;
    Vec2 stick, jump;
    const auto asks = [&] {
        return input->MoverAxis() != Vec2() || input->IsJumpButtonPressDown() || input->IsJumpButtonPress();
    };
    // Tries the movement and jump keys, drags the stick and presses the jump button, then tells
    // whether any of it got through. The service is asked as well as the hero's place, because
    // running left and then right can bring the hero back to where it was. The test expects true
    // before and after a window and false during it, so the first call also proves that the probe
    // itself works.
    const auto answers = [&] {
        const Vec2 from = HeroAt();
        bool asked = false;
        for (const Key key : {Key::A, Key::D, Key::Left, Key::Right, Key::S, Key::Down, Key::Space, Key::W, Key::Up}) {
            player.PressKey(key);
            player.Step(3);
            asked |= asks();
            player.ReleaseKey(key);
            player.Step(3);
        }
        player.Press(Playtest::Target::Pixel{stick});
        player.Move(Playtest::Target::Pixel{stick + Vec2(70, 0)}, 0.1f);
        asked |= asks();
        player.Release();
        player.Press(Playtest::Target::Pixel{jump});
        asked |= asks();
        player.Release();
        player.Wait(0.5f);
        return asked || Distance(HeroAt(), from) > 0.05f;
    };
    const struct {
        const char* window;
        Foes foes;
        std::function<void()> open, close;
    } cases[] = {
        {"Pick a perk", {{"Dummy", {22, 0}}}, [&] { Kill(0); }, [&] { player.HoldKey(Key::Digit1, 0.1f); }},
        {"Boss beaten!",
         {},
         [&] { player.Service<WinWindow>().GetObject().SetActive(true); },
         [&] { player.HoldKey(Key::Enter, 0.1f); }},
    };
    for (const auto& [window, foes, open, close] : cases) {
        SCOPED_TRACE(window);
        Open(foes);
        input = &player.Service<IInputService>();
        // The places are looked up while the controls can be seen. A window hides them, so the
        // probe has to press bare pixels instead of names.
        stick = player.Locate("Safe/Stick");
        jump = player.Locate("Safe/Jump");
        ASSERT_TRUE(answers());

        // This finger goes down before the window opens and stays down after it. The window has to
        // stop the hero although nothing has been let go.
        player.Press("Safe/Stick");
        player.Move(Playtest::Target::Pixel{stick + Vec2(70, 0)}, 0.1f);
        open();
        player.Wait(0.3f);
        // The hero had 0.3 seconds to come to rest. From here on it must stay where it is.
        const float x = HeroAt().x;
        player.Wait(0.5f);
        EXPECT_NEAR(HeroAt().x, x, 0.01f) << "a finger on the stick";
        player.Release();
        EXPECT_FALSE(player.Sees("Safe/Stick"));
        EXPECT_FALSE(answers());

        // The knock-out comes on top of the open window. Reviving takes away only the upper of the
        // two, so the first must be back in view and the controls must still be off.
        TheHero().TryDamage(500);
        ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText("Knocked out"); }));
        EXPECT_FALSE(answers());
        player.Tap("Lose/Panel/Continue");
        ASSERT_TRUE(player.WaitUntil([&] { return !TheHero().IsDead(); }));
        player.Wait(0.3f);
        ASSERT_TRUE(player.SeesText(window));
        EXPECT_FALSE(player.Sees("Safe/Stick"));
        EXPECT_FALSE(answers());

        close();
        player.Wait(0.5f);
        EXPECT_FALSE(player.SeesText(window));
        EXPECT_TRUE(player.Sees("Safe/Stick") && player.Sees("Safe/Jump"));
        EXPECT_TRUE(answers());
    }
}

// A thumb held on the stick through a window runs the hero on once another finger has closed the window, as a key held
// through it does. A thumb held on the jump button through it is not a new jump.
TEST_F(Arena, AThumbHeldOnTheStickThroughAWindowRunsOnOnceItHasClosedAndTheJumpButtonStaysLetGo) {
    const struct {
        const char* window;
        std::function<void()> open, close;
    } cases[] = {
        {"Pick a perk", [&] { Kill(0); }, [&] { player.Tap("Cards/First", 1); }},
        {"Knocked out", [&] { TheHero().TryDamage(500); },
         [&] {
             player.Tap("Lose/Panel/Continue", 1);
             ASSERT_TRUE(player.WaitUntil([&] { return !TheHero().IsDead(); }));
         }},
        // Two windows, one after the other: the perks wait for the revival.
        {"Knocked out",
         [&] {
             Kill(0);
             TheHero().TryDamage(500);
         },
         [&] {
             player.Tap("Lose/Panel/Continue", 1);
             // The knock-out view has gone but the perks come next, so the stick must not return
             // in the gap between the two.
             ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText("Pick a perk"); }));
             player.Wait(0.3f);
             EXPECT_FALSE(player.Sees("Safe/Stick"));
             player.Tap("Cards/First", 1);
         }},
    };
    for (const auto& [window, open, close] : cases) {
        SCOPED_TRACE(window);
        Open({{"Dummy", {22, 0}}});
        // Three fingers share the case: the default one holds the stick and finger 2 the jump
        // button, while finger 1 taps in the windows.
        player.Press("Safe/Stick");
        player.Move(Playtest::Target::Pixel{player.Locate("Safe/Stick") + Vec2(70, 0)}, 0.1f);
        player.Press("Safe/Jump", 2);
        // Lets the jump from this press end on the ground, so that a rise measured later could
        // only be a new jump.
        player.Wait(1.5f);
        ASSERT_GT(HeroAt().x, 4);
        ASSERT_LT(HeroAt().y, kStandingHeight + 0.05f);

        open();
        ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText(window); }));
        player.Wait(0.5f);
        const float x = HeroAt().x;
        close();
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees("Safe/Stick"); }));
        // The second spent measuring the height is also the second in which the hero has to run on
        // by more than 1 unit, steered by the thumb that is still on the stick.
        EXPECT_LT(PeakWithin(1), 0.05f);
        EXPECT_GT(HeroAt().x, x + 1);
        // Both thumbs go up before the next case, which uses the same player.
        player.Release(2);
        player.Release();
    }
}

// The hero and the last enemy fall in one frame, either first. The knock-out comes first, and the room's perks are
// offered once the hero is back up.
TEST_F(Arena, AHeroKnockedOutAsTheLastEnemyFallsSeesThePerksOnlyAfterTheRevival) {
    // Counts the active perks, which shows whether a key has chosen one behind the knock-out view.
    const auto taken = [&] {
        return std::ranges::count_if(player.Get<PerksContainer>().Perks(),
                                     [](const PerkBase* perk) { return perk->IsActive(); });
    };
    const struct {
        const char* first;
        std::function<void()> fall;
    } cases[] = {
        {"the enemy",
         [&] {
             Kill(0);
             TheHero().TryDamage(500);
         }},
        {"the hero",
         [&] {
             TheHero().TryDamage(500);
             Kill(0);
         }},
    };
    for (const auto& [first, fall] : cases) {
        SCOPED_TRACE(first);
        Open({{"Dummy", {22, 0}}});
        fall();
        bool offered = false;
        ASSERT_TRUE(player.WaitUntil([&] {
            // Noted on each check of the wait, so that a perk window that shows up briefly before
            // the knock-out is not missed.
            offered |= player.SeesText("Pick a perk");
            return player.SeesText("Knocked out");
        }));
        player.Wait(0.3f);
        EXPECT_FALSE(offered);
        EXPECT_FALSE(player.SeesText("Pick a perk"));
        // These keys pick a card when the perks are open. Under the knock-out view they must
        // choose nothing.
        for (const Key key : {Key::Digit1, Key::Digit2, Key::Digit3}) player.HoldKey(key, 0.1f);
        EXPECT_EQ(taken(), 0);
        EXPECT_TRUE(player.SeesText("Knocked out"));

        player.Tap("Lose/Panel/Continue");
        ASSERT_TRUE(player.WaitUntil([&] { return !TheHero().IsDead(); }));
        player.Wait(0.3f);
        EXPECT_FALSE(player.SeesText("Knocked out"));
        EXPECT_TRUE(player.SeesText("Pick a perk"));
        EXPECT_FALSE(player.Sees("Safe/Stick"));
        // The offer was put off and not lost: the key that did nothing before now takes one perk.
        player.HoldKey(Key::Digit1, 0.1f);
        EXPECT_EQ(taken(), 1);
        EXPECT_FALSE(player.SeesText("Pick a perk"));
        EXPECT_TRUE(player.Sees("Safe/Stick"));
    }
}

TEST_F(Arena, ThePortalOpensOnlyAfterTheChoiceAndTheFountainHealsOnce) {
    Open({{"Dummy", {22, 0}}}, {},
         "{name: Fountain, from: hailburst/levels/fountain, at: [5, 0]}, {name: Portal, active: true, at: [7, 0]}");
    // Turns empty when the level is destroyed, which is how the test sees that the portal was
    // taken.
    const Ref<Level> level = player.Get<Level>();
    TheHero().TryDamage(30);
    // At about 6.75 units a second this takes the hero from 3 to about 9, past the fountain at 5
    // and the place of the portal at 7. The portal must not end the level yet.
    player.HoldKey(Key::D, 0.9f);
    EXPECT_EQ(TheHero().CurrentHealth(), kFullHealth);
    TheHero().TryDamage(30);
    // The way back crosses the fountain again, but it has been used up, so the 30 stay lost.
    player.HoldKey(Key::A, 0.9f);
    EXPECT_EQ(TheHero().CurrentHealth(), kFullHealth - 30);

    Kill(0);
    player.Wait(0.3f);
    EXPECT_FALSE(player.Sees("Stick"));
    // Killing the last enemy is not enough. The portal stays shut until a perk has been chosen,
    // even though the room lists it as active.
    EXPECT_FALSE(player.Get<Portal>().IsActive());
    player.HoldKey(Key::Digit2, 0.1f);
    ASSERT_TRUE(level);
    // The same run as before now goes through an open portal, and the level is gone.
    player.HoldKey(Key::D, 0.9f);
    EXPECT_FALSE(level);
}

// Play moves on only once a fight is over. Should a level go sooner, its enemies go with it: the hero aims at those of
// the next level, and the next fight ends when they are beaten.
TEST_F(Arena, EnemiesLeftAliveGoWithTheirLevel) {
    // The last argument fills the level after this one, with its dummy at 8.
    Open({{"Dummy", {9, 0}}, {"Dummy", {22, 0}}}, {}, "", {{"Dummy", {8, 0}}});
    player.Wait(1);
    ASSERT_GT(DamageOn(0), 0);
    // The level is left through this view and not through the portal, while both of its dummies
    // are still alive.
    player.Service<LevelSwitcherView>().GetObject().SetActive(true);
    player.Wait(0.3f);
    player.Tap("Route/Next");
    player.Wait(1);
    // Had the old enemies stayed, there would be three. Index 0 is the new dummy now, so the
    // damage below shows that the hero aims at it.
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_GT(DamageOn(0), 0);

    // One death must end this fight. An old enemy that was still counted would keep the perks from
    // being offered.
    Kill(0);
    player.Wait(0.3f);
    EXPECT_TRUE(player.SeesText("Pick a perk"));
    player.HoldKey(Key::Digit1, 0.1f);
    EXPECT_FALSE(player.SeesText("Pick a perk"));
    EXPECT_TRUE(player.Sees("Safe/Stick"));
}

TEST_F(Arena, TheMapAndTheDebugOverlaysHoldUpBeforeAnythingHasHappened) {
    Open({{"Dummy", {22, 0}}});
    LevelMap& map = player.Service<LevelMap>();
    map.GetObject().Parent()->SetActive(true);
    // Shows the map before the test has given it a plan, then again with a plan of which no level
    // has been played. Both have to work.
    map.Show();
    RandomSource random(1);
    const GenerationIteration untouched = GenerationIteration::OfWorld(Plan().Worlds.front(), random);
    map.CreateMap(untouched);
    map.Show();
    EXPECT_TRUE(Near(player.Find("Map/Hero")->Position(), player.Get<LevelMapCell>().ImageRectTransform()));

    player.Service<Container>().Instantiate(Library().GetTemplate("hailburst/views/debug-overlays"));
    // A frame of no length, which the overlays have to get through although no time has passed to
    // work out a rate from.
    player.GetWorld().RunFrame(0);
    player.Wait(0.5f);
    EXPECT_TRUE(player.SeesText("CountEnemies: 1\nCountLevel: 2"));
    EXPECT_EQ(player.Find("Fps/Lowest")->Get<Text>().GetText(), "00");
    // Brings the time since the overlays appeared to 1.1 seconds. By then the counter has an
    // average, close to the 60 frames a second at which the player steps.
    player.Wait(0.6f);
    EXPECT_NEAR(player.Get<FpsCounter>().AverageFPS(), 60, 1);
}

TEST_F(Arena, TheKeyboardServiceFollowsItsKeysWhileItIsActive) {
    KeyboardInputService keyboard(player.GetWorld());
    keyboard.Initialize();
    player.PressKey(Key::A);
    player.PressKey(Key::Space);
    player.Step(2);
    EXPECT_EQ(keyboard.MoverAxis(), Vec2(-1, 0));
    EXPECT_TRUE(keyboard.IsJumpButtonPressDown() && keyboard.IsJumpButtonPress());
    // Both keys stay down from here to the end of the test. Deactivating has to look like letting
    // go of them: the axis goes back to 0 and the jump button reports its release.
    keyboard.Deactivate();
    player.Step();
    EXPECT_EQ(keyboard.MoverAxis(), Vec2(0, 0));
    EXPECT_TRUE(keyboard.IsJumpButtonPressUp() && !keyboard.IsJumpButtonPress());

    // Two windows over it, closed in turn.
    keyboard.Deactivate();
    // Deactivations are counted. After two of them, one Activate still leaves the service off, and
    // the second turns it on. The held A then steers again without a new press.
    keyboard.Activate();
    player.Step();
    EXPECT_EQ(keyboard.MoverAxis(), Vec2(0, 0));
    keyboard.Activate();
    player.Step();
    EXPECT_EQ(keyboard.MoverAxis(), Vec2(-1, 0));

    // A close with none open is a fault of its caller, and says so.
    keyboard.Activate();
    EXPECT_THAT(TakeErrors(), HasSubstr("closed that had not opened"));
    // The surplus call is reported but must not upset the count, so the service goes on following
    // the keys.
    player.Step();
    EXPECT_EQ(keyboard.MoverAxis(), Vec2(-1, 0));
}

}  // namespace
}  // namespace tumbleyard::Hailburst
