/*
 * Plays short missions through the public surface of the sandbox: zones are touched, windows are
 * opened and buttons are tapped, and the tests then read back labels, slots, balances and unlocks.
 * The usual path is Enter, which loads a course with a known reward, then Touch for lemons and
 * checkpoints, Win or Lose for the outcome, and Leave to go out through a button. Balances and
 * levels carry over from one mission to the next within a test, so later expectations add up what
 * earlier missions paid. Waits are part of the checks, since bars, icons and windows take time to
 * reach the state that is read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/coins/coins_view.h"
#include "platform/inject/signal_bus.h"
#include "platform/render/text/font.h"
#include "platform/services/translations.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "playtest/sight.h"
#include "sandbox/shell/collectables/collectables.h"
#include "sandbox/shell/flow/flow_signals.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/revive_system.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/progress/player_level_system.h"
#include "sandbox/shell/results/lose_window.h"
#include "sandbox/shell/results/win_window.h"
#include "sandbox/shell/rules/level_rules.h"
#include "sandbox/shell/unlocks/object_access.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/controls/base_button.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/health/health_component.h"
#include "sandbox/simulation/player/player.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The game's own scene and balance: the levels take 100, 150 and 200, and a lemon pays 5 experience and 10 coins.
class MissionsTest : public SandboxTest {
protected:
    MissionsTest() : SandboxTest("sandbox/no-ads") {}

    // Starts the test course, which pays that much experience and 40 coins.
    void Enter(int experience) {
        // The config is defined once per amount and reused afterwards, so a test may call
        // Enter(20) several times. The amount becomes part of the id: 20 gives
        // "sandbox/paying-20".
        auto& content = player.Service<Content>();
        const std::string id = "sandbox/paying-" + std::to_string(experience);
        if (!content.Exists(id)) {
            content.Define(id,
                           "{from: sandbox/locations/config, id: 900, prefab: sandbox/missions/location, rewards: "
                           "[{type: SoftValue, value: 40}, {type: Experience, value: " +
                               std::to_string(experience) + "}]}");
        }
        Play(id);
    }
    // Loads the config by its content id and lets the location run for 0.2 seconds, so that its
    // objects can be looked up afterwards.
    void Play(const std::string& config) {
        player.Service<LocationLoader>().LoadLocation(&player.Service<Content>().GetAsset<LevelConfig>(config));
        player.Wait(0.2f);
    }
    // Throws with the path in the message instead of handing out a null, so the helpers below can
    // chain calls on the result. Use player.Find where absence is a valid outcome.
    Object& At(const std::string& path) {
        Object* found = player.Find(path);
        if (!found) throw Playtest::Failure(path + " is not there");
        return *found;
    }
    // Passes a body of that layer through an object's zone.
    void Touch(const std::string& path, const std::string& layer = "Character") {
        // The visitor is placed by an offset in the object's own space, so the touch follows the
        // object wherever the course puts it. Three steps let the physics notice the overlap, and
        // destroying the body makes a second Touch of the same zone a new entry.
        Object& visitor =
            Make("{layer: " + layer + ", components: {CircleCollider: {}}}", At(path).ToWorld({0.4f, 0.6f}));
        player.Step(3);
        visitor.Destroy();
    }
    void Win() { player.Get<Cheats>().Win(); }
    void Lose() { player.Get<Cheats>().Lose(); }
    // Waits out the window's animation before the tap, and gives the press half a second to take
    // effect. Rewards are expected in the balances after this call, not before it.
    void Leave(const std::string& button) {
        player.Wait(3);
        player.Tap(button);
        player.Wait(0.5f);
    }

    // The level's controls that are laid out on the screen.
    std::vector<std::string> ControlsShown() {
        // Goes over the direct children of the handler's object and asks the playtest's sight
        // about them, so a control that exists but is not displayed is left out.
        std::vector<std::string> shown;
        for (Object* control : player.Service<ControlButtonsHandler>().GetObject().Children())
            if (Playtest::Sight(GetWorld()).IsShown(*control)) shown.push_back(control->Name());
        return shown;
    }
    // One flag per slot in child order, true where the slot's "Filled" child is active. The row
    // can be the one on the play screen ("Collectables") or the one in the win window ("Slots").
    std::vector<bool> SlotsShown(const std::string& row) {
        std::vector<bool> shown;
        for (Object* slot : At(row).Children()) shown.push_back(slot->FindChild("Filled")->IsActive());
        return shown;
    }
    std::string Reads(const std::string& path) { return At(path + "/Label").Get<Text>().GetText(); }
    // The filled fraction of the level in progress: 35 experience towards a level of 100 reads
    // 0.35.
    float Bar() { return At("Bar/New").Get<Slider>().Value(); }
    bool CanContinue() { return At("Continue").Get<BaseButton>().IsInteractable(); }
    int Coins() { return player.Service<GameParamFactory>().GetParam(ParamType::SoftValue)->ValueInt(); }
    PlayerLevelSystem& Levels() { return player.Service<PlayerLevelSystem>(); }
    bool HasUnlocksOf(int level) {
        const auto& access = player.Service<ObjectAccess>();
        const auto entries = access.GetObjectForLevel(level);
        // all_of is true for an empty list, so without this check a level that unlocks nothing
        // would pass as unlocked.
        EXPECT_FALSE(entries.empty());
        return std::ranges::all_of(entries, [&](const BaseData* entry) { return access.IsUnlocked(entry->Id); });
    }
    // The subscription is made with the Course object as its owner, so a location must have been
    // entered first; otherwise At throws. The counter is captured by reference and has to stay
    // alive while signals can arrive.
    template <class Signal>
    void CountSignals(int& count) {
        player.Service<SignalBus>().Subscribe<Signal>(&At("Course"), [&count] { ++count; });
    }
};

// An enemy's body must set off nothing, and a second pass by the character must not count again.
// The final "+50" is the course's 40 coins and 10 for one lemon, although Lemon1 was touched
// twice.
TEST_F(MissionsTest, ZonesFireOnceAndOnlyForTheirLayers) {
    Enter(0);
    int checkpoints = 0;
    int wins = 0;
    CountSignals<CheckPointSignal>(checkpoints);
    CountSignals<WinSignal>(wins);
    for (const char* zone : {"Lemon1", "Early", "Finish"}) Touch(zone, "EnemyCharacter");
    EXPECT_EQ(checkpoints + wins, 0);
    EXPECT_TRUE(player.Sees("Lemon1/Visual"));

    for (const char* zone : {"Lemon1", "Lemon1", "Early", "Early", "Finish", "Finish"}) Touch(zone);
    EXPECT_EQ(checkpoints, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(player.Sees("Early/Raised"));
    player.Wait(3);
    EXPECT_EQ(Reads("Complete/Coins"), "+50");
}

// Slots fill in the order of collecting, not by the lemon's number: Lemon3 and Lemon1 take the
// first two. The slots stay empty while the eight icons, for two lemons, are in flight.
TEST_F(MissionsTest, LemonsFlyIntoSuccessiveSlots) {
    Enter(0);
    Touch("Lemon3");
    Touch("Lemon1");
    EXPECT_EQ(player.Count("FlyIconUI"), 8);
    EXPECT_THAT(SlotsShown("Collectables"), ElementsAre(false, false, false));
    player.Wait(2);
    EXPECT_EQ(player.Count("FlyIconUI"), 0);
    EXPECT_THAT(SlotsShown("Collectables"), ElementsAre(true, true, false));
    // The scale is read to make sure that a filled slot ends at its normal size once its animation
    // is over.
    EXPECT_NEAR(At("Collectables/Slot/Filled").LocalScale().x, 1, 0.001f);
}

// The first character is also destroyed after its death, so the gate has to remember that one is
// still left rather than react to a missing object.
TEST_F(MissionsTest, TheGateOpensAtTheLastDeath) {
    Enter(0);
    At("First").Get<BaseCharacter>().OnDead();
    At("First").Destroy();
    player.Wait(2);
    EXPECT_FLOAT_EQ(At("Gate/Bars").Position().y, 0);
    At("Second").Get<BaseCharacter>().OnDead();
    player.Wait(2);
    EXPECT_GT(At("Gate/Bars").Position().y, 3);
}

TEST_F(MissionsTest, AfterALossNoWinCountsUntilThePlayerIsRevivedAtTheBestCheckpoint) {
    Enter(0);
    // Late comes before Early, so the order of touching runs against the order of the names. The
    // revive below is expected near x = 15.
    Touch("Late");
    Touch("Early");
    player.HoldKey(Key::A, 1.5f);
    ASSERT_TRUE(player.Sees("LoseWindow/Result"));
    EXPECT_FALSE(player.Sees("Collectables"));
    Win();
    EXPECT_FALSE(player.Find("WinWindow"));

    // Reports the revive reward as granted directly, without a tap or an advertisement. The window
    // has to be gone before the second half of the test, which looks for it again.
    player.Get<LoseWindow>().OnRewardEnd(true);
    player.Wait(2);
    EXPECT_FALSE(player.Find("LoseWindow"));
    EXPECT_NEAR(At("BodyDown/Trigger").Position().x, 15, 0.5f);
    int completed = 0;
    // Counting starts after the revive, so the total covers just the Win and the Lose that follow.
    // The win is taken, and the loss after it neither completes the level again nor opens a
    // window.
    CountSignals<CompleteLevelSignal>(completed);
    Win();
    Lose();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(player.Find("WinWindow"));
    EXPECT_FALSE(player.Find("LoseWindow"));
}

// Two missions with two outcomes make four runs, each in a freshly loaded scene so that no window
// or finished state is carried over.
TEST_F(MissionsTest, TheEndOfAMissionPutsItsControlsAwayUntilPlayGoesOn) {
    const struct {
        // The control must be on screen during play, and the body is what is watched for movement
        // after a win.
        const char* location;
        const char* control;
        const char* body;
    } missions[] = {
        {"sandbox/locations/challenge/first-steps/config", "MoveJoystick", "Player/Body/BodyDown"},
        {"sandbox/locations/bike/rolling-hills/config", "RotationButtons", "Rider/Bike"},
    };
    for (const auto& mission : missions) {
        for (const bool won : {true, false}) {
            SCOPED_TRACE(std::string(mission.location) + (won ? ", won" : ", lost"));
            player.LoadScene("sandbox/no-ads");
            Play(mission.location);
            player.Wait(1.5f);
            ASSERT_THAT(ControlsShown(), Contains(mission.control));
            // A mission is lost as in play, by the death of the player's character.
            if (won)
                player.Service<SignalBus>().Fire<WinSignal>();
            else
                player.Get<Player>().GetObject().FindInParents<HealthComponent>()->DieImmediate();
            player.Wait(1.5f);
            ASSERT_TRUE(player.Sees(won ? "WinWindow" : "LoseWindow"));
            EXPECT_THAT(ControlsShown(), IsEmpty());

            if (won) {
                // Nothing the player does moves the winner on.
                const Vec2 before = At(mission.body).Position();
                for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::Q, Key::E})
                    player.HoldKey(key, 0.4f);
                EXPECT_LT(Distance(At(mission.body).Position(), before), 0.05f);
                continue;
            }

            player.Get<LoseWindow>().OnRewardEnd(true);
            player.Wait(2);
            // After a revive both missions are checked for the walking stick, the bike mission
            // included, instead of for mission.control.
            EXPECT_THAT(ControlsShown(), Contains("MoveJoystick"));
        }
    }

    // The level-up panel is part of the win window.
    player.LoadScene("sandbox/no-ads");
    // 100 experience is exactly what the first level takes, so Continue leads to the level-up
    // panel rather than straight out.
    Enter(100);
    Win();
    player.Wait(3);
    player.Tap("Continue");
    player.Wait(1.5f);
    ASSERT_TRUE(player.Sees("LevelUp"));
    EXPECT_THAT(ControlsShown(), IsEmpty());
}

// A thumb that holds the stick while the character falls and the lose window opens walks the character on once another
// finger has chosen to play on, as a key held through it does.
TEST_F(MissionsTest, AThumbHeldOnTheStickThroughALossWalksTheCharacterOnOnceTheWindowHasGone) {
    // Two ways out of the lose window: a tap on its button with a second finger (index 1), while
    // the first still holds the stick, and the revive reward reported directly.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"try again", [&] { player.Tap(Playtest::Target::Label{"Try again"}, 1); }},
        {"revived", [&] { player.Get<LoseWindow>().OnRewardEnd(true); }},
    };
    for (const auto& [way, playOn] : ways) {
        SCOPED_TRACE(way);
        player.LoadScene("sandbox/no-ads");
        Play("sandbox/locations/challenge/first-steps/config");
        player.Wait(1.5f);
        const Vec2 stick = player.Locate("MoveJoystick");
        player.Press("MoveJoystick");
        // The offset is 80 pixels to the right of the stick's centre, which is why the character
        // is expected to gain x later on.
        player.Move(Playtest::Target::Pixel{stick + Vec2(80, 0)}, 0.1f);
        player.Get<Player>().GetObject().FindInParents<HealthComponent>()->DieImmediate();
        player.Wait(1.5f);
        ASSERT_TRUE(player.Sees("LoseWindow"));

        playOn();
        ASSERT_TRUE(player.WaitUntil(
            [&] {
                // The stick is looked up again on every poll and tested for null, because it may
                // be absent until play has gone on.
                const Object* stick = player.Find("MoveJoystick");
                return stick && stick->Get<Joystick>().IsPressed();
            },
            3));
        EXPECT_FALSE(player.Sees("LoseWindow"));
        player.Wait(0.3f);
        // Measured after a short run-up, so that the distance covered in the next second shows
        // walking and not a leftover movement. The thumb is released at the end so that the next
        // way starts without a touch.
        const float x = At("Player/Body/BodyDown").Position().x;
        player.Wait(1);
        EXPECT_GT(At("Player/Body/BodyDown").Position().x, x + 1);
        player.Release();
    }
}

// An eighth of 30 seconds is 3.75 seconds and has to turn the rays by -45 degrees. std::remainder
// folds the difference into -180 to 180, so a step from 0 to 315 also counts as -45 and not as
// +315.
TEST_F(MissionsTest, TheRaysBehindTheWinWindowTurnOnceEvery30Seconds) {
    Enter(0);
    Win();
    const Object& rays = At("WinWindow/Rays");
    float last = rays.Rotation();
    // Two turns, so that the second follows on from the first.
    for (int eighth = 0; eighth < 16; ++eighth) {
        player.Wait(30.f / 8);
        EXPECT_NEAR(std::remainder(rays.Rotation() - last, 360.f), -45, 0.5f) << "after " << eighth + 1 << " eighths";
        last = rays.Rotation();
    }
}

// Half the ring is left after 2.5 seconds, so a countdown takes five. By 5.5 seconds the callback
// has run once; the second countdown is accepted at once, and six more seconds must not raise the
// count.
TEST_F(MissionsTest, TheReviveCountdownRunsOutUnlessItIsAccepted) {
    Enter(0);
    Lose();
    auto& window = player.Get<LoseWindow>();
    const Image& ring = window.GetObject().FindChild("Revive/Countdown")->Get<Image>();
    int expired = 0;
    window.StartReviveCountdown([&] { ++expired; });
    player.Wait(2.5f);
    EXPECT_NEAR(ring.Fill(), 0.5f, 0.02f);
    player.Wait(3);
    EXPECT_EQ(expired, 1);

    window.StartReviveCountdown([&] { ++expired; });
    window.OnReviveClick();
    player.Wait(6);
    EXPECT_EQ(expired, 1);
}

TEST_F(MissionsTest, TheBarRunsOverSeveralLevelsAndNothingIsGrantedBeforeLeaving) {
    // 350 experience fills the first level (100) and the second (150) and leaves 100 of the 200
    // for the third, hence the bar at 0.5 between levels 3 and 4. Continue has to stay locked
    // while the bar is running.
    Enter(350);
    Win();
    // Three and a half times the first level makes stretches of a quarter of 1.5 seconds.
    player.Wait(0.55f);
    EXPECT_EQ(Reads("Bar/Level"), "2");
    EXPECT_FALSE(CanContinue());
    player.Wait(1.1f);
    EXPECT_EQ(Reads("Bar/Level"), "3");
    EXPECT_EQ(Reads("Bar/NextLevel"), "4");
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(Reads("Complete/Experience"), "+350");

    player.Tap("Continue");
    // The button locks as soon as it is pressed, so that a second tap cannot start the panel
    // again.
    EXPECT_FALSE(CanContinue());
    player.Wait(8);
    EXPECT_TRUE(player.SeesText("LEVEL 3"));
    const auto& access = player.Service<ObjectAccess>();
    // The panel shows the entries of both levels gained, while the player's real level and unlocks
    // are still the old ones.
    EXPECT_EQ(player.Count("RewardUI"), access.GetObjectForLevel(2).size() + access.GetObjectForLevel(3).size());
    EXPECT_EQ(Levels().Level(), 1);
    EXPECT_FALSE(HasUnlocksOf(2));

    Leave("Continue");
    // The restart shows that the grant was saved and does not merely live in the running game.
    // Experience is 100 because the levels passed have used up the other 250.
    player.Restart();
    player.LoadScene("Sandbox");
    EXPECT_EQ(Levels().Level(), 3);
    EXPECT_EQ(Levels().Experience(), 100);
    EXPECT_TRUE(HasUnlocksOf(2) && HasUnlocksOf(3));
    EXPECT_FALSE(HasUnlocksOf(4));
}

// Free play offers every entry of the library from the start, so the panel must not call what it shows new.
TEST_F(MissionsTest, TheLevelUpPanelAnnouncesNothingAsNewInEitherLanguage) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        player.LoadScene("sandbox/no-ads");
        player.Service<Translations>().SetLanguage(language);
        Enter(100);
        Win();
        player.Wait(3);
        player.Tap("Continue");
        player.Wait(2);
        // Makes sure that the panel has entries; with none, the search for words below would prove
        // little. The Russian words are stems, so that other endings are found as well, and both
        // cases are listed because find is case-sensitive.
        ASSERT_GT(player.Count("RewardUI"), 0);
        for (const Text* text : At("LevelUp").FindAllInChildren<Text>()) {
            for (const char* word : {"New", "new", "Нов", "нов"})
                EXPECT_EQ(text->GetText().find(word), std::string::npos) << text->GetText();
        }
    }
}

// The hub's coins and the Sandbox's own currency are two balances, so they have two pictures.
TEST_F(MissionsTest, TheSandboxBalanceHasAPictureOfItsOwnWhereverItIsShown) {
    player.LoadScene("Menu");
    // Sprites are compared by address, so what counts is whether two places use the same asset,
    // not whether two pictures look alike.
    const Sprite* hubCoin = player.Get<Core::CoinsView>().GetObject().FindChild("Icon")->Get<Image>().GetSprite();
    player.LoadScene("sandbox/no-ads");
    const Sprite* balance = At("Profile/Balance/Icon").Get<Image>().GetSprite();
    EXPECT_NE(balance, hubCoin);
    EXPECT_EQ(player.Service<Font>().InlineSprite("SoftValue"), balance) << "the unlock dialog's price";
    Enter(0);
    Win();
    player.Wait(3);
    EXPECT_EQ(At("Complete/Coins/Icon").Get<Image>().GetSprite(), balance);
}

// The handlers are called directly, which gets presses through even if the window is already
// closing. Paying per press would show: three presses would bring 120 coins instead of 40.
TEST_F(MissionsTest, HomeUnlocksWithoutThePanelAndFurtherPressesChangeNothing) {
    Enter(100);
    Win();
    player.Wait(3);
    for (const char* button : {"WinWindow/Home", "Continue", "WinWindow/Home"})
        At(button).Get<BaseButton>().OnClickButton();
    EXPECT_FALSE(player.Find("LevelUp"));
    player.Wait(1);
    EXPECT_TRUE(player.Sees("MainMenu"));
    EXPECT_EQ(Levels().Level(), 2);
    EXPECT_EQ(Coins(), 40);
    EXPECT_TRUE(HasUnlocksOf(2));
}

// The first run brings 20 + 5 experience and 40 + 10 coins. The second adds two new lemons but not
// the course's own reward, which gives 25 + 10 = 35 and 50 + 20 = 70. The third has nothing new to
// pay.
TEST_F(MissionsTest, AReplayPaysOnlyForNewLemons) {
    Enter(20);
    Touch("Lemon2");
    Win();
    Leave("WinWindow/Home");

    Enter(20);
    for (const char* lemon : {"Lemon1", "Lemon2", "Lemon3"}) Touch(lemon);
    Win();
    // The slot of the lemon from the earlier run is filled from the start; the new ones follow one
    // after another, the second within 0.15 seconds.
    EXPECT_THAT(SlotsShown("Slots"), ElementsAre(true, false, false));
    player.Wait(0.15f);
    EXPECT_THAT(SlotsShown("Slots"), ElementsAre(true, true, false));
    Leave("WinWindow/Home");
    EXPECT_EQ(Levels().Experience(), 35);
    EXPECT_EQ(Coins(), 70);

    Enter(20);
    Touch("Lemon1");
    Win();
    // With nothing to add, the bar has no run to wait for, so Continue is available at once.
    EXPECT_TRUE(CanContinue());
    player.Wait(2);
    EXPECT_EQ(Reads("Complete/Experience"), "0");
    EXPECT_FLOAT_EQ(Bar(), 0.35f);
}

// A fourth pickup is added to a row of three slots. It has to be paid all the same, 40 + 4 * 10 =
// 80, and the window must still finish its animation and unlock Continue.
TEST_F(MissionsTest, MoreCollectablesThanSlotsFillTheSlotsThereAre) {
    Enter(0);
    Make("{name: Unlisted, from: sandbox/collectables/pickup}", {-3, 6});
    for (const char* lemon : {"Lemon1", "Lemon2", "Lemon3", "Unlisted"}) Touch(lemon);
    Win();
    player.Wait(3);
    EXPECT_THAT(SlotsShown("Slots"), ElementsAre(true, true, true));
    EXPECT_EQ(Reads("Complete/Coins"), "+80");
    EXPECT_TRUE(CanContinue());
}

TEST_F(MissionsTest, TheAdOfferDoublesTheReward) {
    Enter(30);
    Win();
    player.Wait(2);
    EXPECT_FALSE(player.Sees("AdContinue"));
    // The scene runs without ads, so the offer is drawn by hand. Its label names the doubled
    // coins, 2 * 40, and the reported reward doubles the experience too: 60 of 100 puts the bar at
    // 0.6.
    player.Get<WinWindow>().RedrawButtons(true);
    EXPECT_EQ(Reads("AdContinue"), "GET 80");
    player.Get<WinWindow>().OnRewardEnd(true);
    player.Wait(2);
    EXPECT_FLOAT_EQ(Bar(), 0.6f);
    Leave("Continue");
    EXPECT_EQ(Levels().Experience(), 60);
    EXPECT_EQ(Coins(), 80);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
