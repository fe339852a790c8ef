/*
 * Plays the whole game through a Playtest::Player, from the Menu scene on, and checks both what
 * the screens show and what the services hold. FlowTest owns the player and adds test objects to
 * the running game from YAML; LinkLockTest and LevelEndTest build their own screens on top of it.
 * Restart stands for closing and reopening the game, so what is true after it must have come from
 * the data folder. Waits sit just under and just over a limit, and a time scale of 0 separates
 * real time from game time. A Ref that has become empty shows that a scene was replaced.
 */
#include <gmock/gmock.h>

#include "core/ads/ads_service.h"
#include "core/coins/coins_service.h"
#include "core/level_end/inter_level_ui.h"
#include "core/level_end/level_map_screen.h"
#include "core/level_end/tutorial.h"
#include "core/links/link_lock_panel.h"
#include "core/links/link_service.h"
#include "core/saves/session_progress_service.h"
#include "core/scenes/scene_loader.h"
#include "core/settings/game_settings_service.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_output.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/inject/container.h"
#include "platform/services/files.h"
#include "platform/ui/image.h"
#include "playtest/player.h"
#include "support/world_test.h"

// What a player goes through, by touch, with the real screens and the local outside services.
namespace tumbleyard::Core {
namespace {

using testing::HasSubstr;

class FlowTest : public ErrorFreeTest {
protected:
    FlowTest() { player.LoadScene("Menu"); }

    // The file is written before the restart so that the new start finds it. Call this before
    // making objects for a test, since the restart and the scene load replace the running scene.
    void RestartWithRemoteConfig(std::string_view json) {
        WriteFileSafely(player.DataFolder() + "/remote-config.json", json);
        player.Restart();
        player.LoadScene("Menu");
    }
    // Each call defines a template under a fresh id, so no earlier definition is overwritten. The
    // object comes from the game's Container, and one frame passes before it is returned.
    Object& Make(const std::string& yaml) {
        const std::string id = "made" + std::to_string(++_madeCount);
        player.Service<Content>().Define(id, yaml);
        Object& made = player.Service<Container>().Instantiate(player.Service<Content>().GetTemplate(id));
        player.Step();
        return made;
    }
    // Checks before each tap that the secret is still locked, so an unlock that came before the
    // tenth tap would fail here.
    void UnlockSecret() {
        for (int press = 0; press < 10; ++press) {
            EXPECT_FALSE(player.Service<SessionProgressService>().IsSecretUnlocked());
            player.Tap("Secret");
        }
    }
    AdsService& Ads() { return player.Service<AdsService>(); }
    // Not a mere query: when it returns true an ad break is open and the game clock is held until
    // the break is closed.
    bool ShowsInterstitial() {
        Ads().TryShowInterstitial();
        player.Step();
        return player.SeesText("Ad break");
    }
    Clock& Time() { return player.GetWorld().Time(); }

    Playtest::Player player;

private:
    int _madeCount = 0;
};

TEST_F(FlowTest, TheVibrationSwitchShowsAndKeepsTheStoredChoice) {
    // The first pass meets the default, on, and flips it. The second finds off after the restart,
    // which only the save can have carried over.
    for (const bool stored : {true, false}) {
        player.Tap("OpenSettings");
        player.Wait(0.3f);
        EXPECT_EQ(player.Service<GameSettingsService>().VibrationIsOn(), stored);
        EXPECT_EQ(player.Sees("Vibration/Toggle/OnKnob"), stored);
        player.Tap("Vibration/Toggle");
        player.Restart();
        player.LoadScene("Menu");
    }
}

TEST_F(FlowTest, AKeyFlipsASwitchWithTheClickThatATouchMakes) {
    auto memory = AudioOutput::OpenMemory();
    AudioOutput& output = *memory;
    player.GetWorld().Get<Audio>().SetOutput(std::move(memory));
    const auto loudest = [&](float seconds) {
        float peak = 0;
        for (const float sample : output.Render(seconds)) peak = std::max(peak, std::abs(sample));
        return peak;
    };
    player.Tap("OpenSettings");
    player.Wait(0.3f);
    player.Tap("Music/Toggle");
    player.Tap("Sound/Toggle");
    player.Wait(1);
    // The result is dropped on purpose: this renders away the clicks of the taps above, so that
    // the next reading is of silence.
    loudest(1);
    EXPECT_LT(loudest(0.2f), 0.001f);

    player.PressKey(Key::S);
    player.Step();
    EXPECT_TRUE(player.Service<GameSettingsService>().SoundsAreOn());
    EXPECT_GT(loudest(0.2f), 0.1f);
}

TEST_F(FlowTest, InterstitialsHoldTheGameAndWaitForARealTimeCooldown) {
    RestartWithRemoteConfig(R"({"plinkard_inter_interval": 4, "sandbox_inter_interval": 9})");
    player.Wait(5);
    // Five seconds exceed the configured 4, but neither interval has been applied yet.
    EXPECT_FALSE(ShowsInterstitial());

    // A shorter interval holds at once, and a longer one from the next ad on.
    Make("components: {SetInterCooldown: {remoteFloatType: PlinkardInterInterval}}");
    Make("components: {SetInterCooldown: {remoteFloatType: SandboxInterInterval}}");
    Time().SetScale(0);
    // Game time stands still here, so only real time can run the cooldown out: 3.8 seconds are too
    // few for the interval of 4, and 4.1 are enough.
    player.Wait(3.8f);
    EXPECT_FALSE(ShowsInterstitial());
    player.Wait(0.3f);
    ASSERT_TRUE(ShowsInterstitial());

    Time().SetScale(1);
    const double heldAt = Time().Now();
    player.Wait(5);
    EXPECT_EQ(Time().Now(), heldAt);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    player.Tap("Interstitial");
    // The 9 seconds count from the closing of the ad. Counted from its opening they would be over
    // by now, as 5 + 8.8 = 13.8.
    player.Wait(8.8f);
    EXPECT_GT(Time().Now(), heldAt);
    EXPECT_FALSE(ShowsInterstitial());
    player.Wait(0.3f);
    EXPECT_TRUE(Ads().IsInterstitialReady());

    Ads().SetInterstitialCooldown(100, true);
    EXPECT_FALSE(Ads().IsInterstitialReady());
    EXPECT_THAT(*ReadFile(player.DataFolder() + "/events.jsonl"), HasSubstr(R"("ad_format":"Interstitial")"));
}

// A network busy with another ad shows nothing, and the cooldown stays run out, so the next call shows one.
TEST_F(FlowTest, AnInterstitialThatFindsNoAdReadyIsShownByTheNextCall) {
    Ads().SetInterstitialCooldown(5, true);
    player.Wait(5.1f);
    Ads().TryShowRewarded(nullptr);
    player.Wait(2.5f);
    Ads().TryShowInterstitial();
    player.Tap("Rewarded/Close");
    // The refused request is not queued: two seconds after the rewarded ad has closed, no break
    // has opened by itself.
    player.Wait(2);
    EXPECT_FALSE(player.SeesText("Ad break"));
    EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(FlowTest, OnlyARewardedAdThatWasWatchedPays) {
    // Text rather than a flag, so that a late payment from the first ad would show up in the
    // checks on the second.
    std::string paid;
    Ads().TryShowRewarded([&] { paid += "early"; });
    player.Wait(2.5f);
    player.Tap("Rewarded/Close");
    // Runs past the moment at which the ad would have paid, to catch a reward that is still
    // pending after the close.
    player.Wait(2);
    EXPECT_FALSE(player.SeesText("Ad break"));

    Ads().TryShowRewarded([&] { paid += "watched"; });
    // The reward falls due between 2.9 and 3.1 seconds. Until then a tap on the break itself
    // neither closes it nor pays.
    player.Wait(2.9f);
    player.Tap("AdBreak");
    EXPECT_EQ(paid, "");
    player.Wait(0.2f);
    EXPECT_EQ(paid, "watched");
    EXPECT_FALSE(player.SeesText("Ad break"));
    EXPECT_FALSE(Time().IsHeld());
}

TEST_F(FlowTest, AnAdBreakAnswersTheKeysAsItAnswersATap) {
    // A cooldown of 0 lets each pass of the loop open a new interstitial at once.
    Ads().SetInterstitialCooldown(0, true);
    for (const Key key : {Key::Enter, Key::Space, Key::Escape}) {
        ASSERT_TRUE(ShowsInterstitial());
        player.HoldKey(key, 0.1f);
        EXPECT_FALSE(player.SeesText("Ad break")) << static_cast<int>(key);
        EXPECT_FALSE(Time().IsHeld());
    }

    bool paid = false;
    Ads().TryShowRewarded([&] { paid = true; });
    player.Wait(0.5f);
    // Enter and Space close an interstitial but not a rewarded ad, where only Escape gives up the
    // reward.
    player.HoldKey(Key::Enter, 0.1f);
    player.HoldKey(Key::Space, 0.1f);
    EXPECT_TRUE(player.SeesText("Ad break"));
    player.HoldKey(Key::Escape, 0.1f);
    EXPECT_FALSE(player.SeesText("Ad break"));
    player.Wait(3);
    EXPECT_FALSE(paid);
}

// The Sandbox's character reads Space for itself, and Free Fall's end menu goes again at it.
TEST_F(FlowTest, TheKeyThatClosesAnAdBreakIsNotAlsoAKeyOfTheGameBeneath) {
    Ads().SetInterstitialCooldown(0, true);
    player.LoadScene("sandbox/armoury");
    player.Wait(1.5f);
    const Object& hips = *player.Find("Player/Body/BodyDown");
    const float standing = hips.Position().y;
    ASSERT_TRUE(ShowsInterstitial());
    player.HoldKey(Key::Space, 0.1f);
    ASSERT_FALSE(player.SeesText("Ad break"));
    // Follows the hips for 60 frames. A jump set off by the same key press would lift them past
    // the 0.2 allowed for ordinary sway.
    float highest = standing;
    for (int frame = 0; frame < 60; ++frame, player.Step()) highest = std::max(highest, hips.Position().y);
    EXPECT_LT(highest - standing, 0.2f);

    player.LoadScene("Fall");
    ASSERT_TRUE(player.WaitUntil([&] { return player.SeesText("You lose!"); }, 90));
    // Held as a Ref because a new round would replace the course: if Space reached the end menu,
    // this would be empty below.
    const Ref<Object> course = player.Find("Course");
    ASSERT_TRUE(course && ShowsInterstitial());
    player.HoldKey(Key::Space, 0.1f);
    player.Wait(1);
    EXPECT_FALSE(player.SeesText("Ad break"));
    EXPECT_TRUE(course && player.SeesText("You lose!"));
}

TEST_F(FlowTest, TheHiddenUnlockEndsAdsAndLocksForGood) {
    UnlockSecret();
    // Restarting before any check makes the unlock come from the save. The rewarded call then pays
    // before it returns, with no ad shown.
    player.Restart();
    Ads().SetInterstitialCooldown(0, true);
    bool paid = false;
    Ads().TryShowRewarded([&] { paid = true; });
    EXPECT_TRUE(paid);
    EXPECT_FALSE(ShowsInterstitial());
    EXPECT_FALSE(player.Service<LinkService>().GetLockPanelState(LinkLockType::Tank));
}

// UseTestLocks adds a service whose locks lead only to the hub, so that no mode takes part.
class LinkLockTest : public FlowTest {
protected:
    LinkLockPanel& MakePanel(LinkLockType type) {
        auto& panel =
            *Make("{from: core/ui/canvas, children: [{from: core/links/lock-panel}]}").FindInChildren<LinkLockPanel>();
        // The type has to be set before Initialize, which decides from it whether the panel shows.
        panel.LockType = type;
        panel.Initialize();
        player.Step();
        return panel;
    }
    // Axe has a lock scene and so can be accepted, while Box has none and can only be
    // acknowledged. Call it after any restart, because the service it makes lives in the running
    // game.
    void UseTestLocks() {
        Object& links = Make(R"(
components:
  LinkService:
    lockWindow: LockWindow
    unlockedWindow: Countdown
    linkLockDatas:
      datas:
        - {asset: TimerLockData, lockType: Axe, sprite: core/loading/crate, hasLockScene: true, lockScene: Menu, unlockedScene: Menu}
        - {asset: TimerLockData, lockType: Box, sprite: core/loading/crate}
children: [{from: core/links/lock-window}, {from: core/links/countdown}])");
        // Accepting Axe loads a scene, and the service and its windows must outlive that for the
        // countdown to show.
        links.KeepAcrossScenes();
        service = links.Get<LinkService>();
        service->Initialize();
    }
    // Waits for the window to open before tapping, then steps twice so that the lock scene is
    // loaded when this returns.
    void AcceptOffer() {
        service->LockPanelPush(LinkLockType::Axe);
        player.Wait(0.3f);
        player.Tap("Accept");
        player.Step(2);
    }
    bool IsLocked() { return service->GetLockPanelState(LinkLockType::Axe); }
    float Fill() { return player.Find("Card/Bar/Fill")->Get<Image>().Fill(); }

    Ref<LinkService> service;
};

TEST_F(LinkLockTest, APanelCoversOnlyAClosedLockAndOpensTheOffer) {
    EXPECT_FALSE(MakePanel(LinkLockType::Unlocked).GetObject().IsActive());
    // A value outside the enum counts as no lock, just as Unlocked does, so its panel hides
    // itself.
    EXPECT_FALSE(MakePanel(static_cast<LinkLockType>(99)).GetObject().IsActive());
    MakePanel(LinkLockType::Tank);
    player.Tap("LinkLock");
    player.Wait(0.3f);
    EXPECT_TRUE(player.SeesText("30 seconds"));
    EXPECT_FALSE(player.Sees("Ok"));
    player.Tap("Decline");
    EXPECT_FALSE(player.Sees("LockWindow"));
}

TEST_F(LinkLockTest, ALockWithoutASceneOffersOnlyOk) {
    UseTestLocks();
    service->LockPanelPush(LinkLockType::Box);
    player.Wait(0.3f);
    EXPECT_FALSE(player.Sees("Accept") || player.Sees("Decline"));
    player.Tap("Ok");
    EXPECT_FALSE(player.Sees("LockWindow"));
}

TEST_F(LinkLockTest, EscapeClosesTheWindowAsNotNowOrOkDo) {
    UseTestLocks();
    for (const LinkLockType type : {LinkLockType::Axe, LinkLockType::Box}) {
        service->LockPanelPush(type);
        player.Wait(0.3f);
        ASSERT_TRUE(player.Sees("LockWindow"));
        player.HoldKey(Key::Escape, 0.1f);
        player.Wait(0.3f);
        EXPECT_FALSE(player.Sees("LockWindow"));
        // The lock scene of Axe is Menu too, so the scene check alone could not tell a refusal
        // from an acceptance. The missing countdown does.
        EXPECT_FALSE(player.Sees("Countdown"));
        EXPECT_TRUE(player.IsInScene("Menu"));
    }
}

TEST_F(LinkLockTest, TheCountdownRunsInGameTimeThenUnlocksForGood) {
    RestartWithRemoteConfig(R"({"link_lock_time": 62.5})");
    UseTestLocks();
    AcceptOffer();
    EXPECT_TRUE(player.SeesText("01:01"));
    // Claiming before the time is up must do nothing. The lock is still closed 61.5 seconds later.
    player.Tap("Claim");
    Time().SetScale(0);
    // Three real seconds at scale 0 leave the reading where it was, since the countdown follows
    // game time.
    player.Wait(3);
    EXPECT_TRUE(player.SeesText("01:01"));

    Time().SetScale(1);
    player.Wait(61.5f);
    EXPECT_TRUE(IsLocked());
    player.Wait(0.6f);
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Fill(), 0);

    // The new scene has a Hub as well, so only a Ref to the old one can show that claiming loaded
    // the scene again.
    const Ref<Object> oldHub = player.Find("Hub");
    player.Tap("Claim");
    player.Step(2);
    EXPECT_FALSE(oldHub);
    EXPECT_FALSE(player.Sees("Countdown"));
    player.Restart();
    // Despite its name the set holds the locks that have been opened, so after the restart it
    // contains Axe.
    EXPECT_EQ(player.Service<SessionProgressService>().LinkLockSet(), std::set{LinkLockType::Axe});
}

TEST_F(LinkLockTest, LeavingEarlyUnlocksNothing) {
    UseTestLocks();
    AcceptOffer();
    EXPECT_TRUE(player.SeesText("00:29"));
    player.Service<SceneLoader>().Load(LoadableScene::Menu);
    // Longer than the 30 seconds of the lock, so a countdown that went on unseen would have opened
    // it by now.
    player.Wait(31);
    EXPECT_FALSE(player.Sees("Countdown"));
    EXPECT_TRUE(IsLocked());
}

TEST_F(LinkLockTest, ALockTimeOfZeroOrLessCompletesAtOnce) {
    for (const std::string seconds : {"0", "-5"}) {
        // Empties the set of opened locks before the restart. Without this the second pass would
        // find Axe already open from the first and prove nothing.
        player.Service<SessionProgressService>().SetLinkLockSet({});
        RestartWithRemoteConfig(R"({"link_lock_time": )" + seconds + "}");
        UseTestLocks();
        AcceptOffer();
        EXPECT_FALSE(IsLocked());
        EXPECT_TRUE(player.SeesText("Claim"));
        EXPECT_EQ(Fill(), 0);
    }
}

struct TestRule : ProgressionRule {};

class LevelEndTest : public FlowTest {
protected:
    LevelEndTest() {
        // The type has to be known before Make reads the YAML that names it.
        player.Service<Content>().Types().Add<TestRule>();
        ui = Make(R"(
from: core/level-end/screens
components:
  InterLevelUI: {mainCanvas: Hud}
  TestRule: {minCoinsForWin: 10, maxCoinsForWin: 20, levelMapType: Weapons}
children:
  - {name: Hud}
  - name: Map
    active: false
    components: {LevelMapScreen: {progressionRule: /, mapping: [{type: ThreeLevels, view: Road}, {type: Weapons, view: Rack}]}}
    children: [{name: Road}, {name: Rack}])")
                 .Get<InterLevelUI>();
        // The helpers are handed over before Initialize. The rule is the component declared in the
        // YAML above, with a win worth 10 to 19 coins.
        ui->ProvideHelpers(player.Get<TestRule>(), std::make_unique<PlainLevelTextFormatter>());
        ui->Initialize();
    }

    Ref<InterLevelUI> ui;
    int closed = 0;
};

TEST_F(LevelEndTest, CoinsComeFirstAndTheModeGoesOnAfterTheClosingAnimation) {
    for (const bool hasWon : {true, false, true}) {
        const int before = player.Service<CoinsService>().CoinsCount();
        closed = 0;
        ui->PlayerInterLevelSequence(hasWon, 4, [&] { ++closed; });
        // Read straight after the call with no frame in between, so the coins are paid before the
        // screens have opened, and closing the game early cannot lose them.
        const int reward = player.Service<CoinsService>().CoinsCount() - before;
        EXPECT_TRUE(hasWon ? reward >= 10 && reward < 20 : reward == 0) << reward;

        player.Wait(0.5f);
        EXPECT_TRUE(player.SeesText("LEVEL 5") && player.SeesText("+" + std::to_string(reward)));
        EXPECT_EQ(player.Sees("Win"), hasWon);
        EXPECT_FALSE(player.Find("Hud"));
        player.Tap("Continue");
        // The second tap falls within the closing animation and must not finish the sequence
        // twice: closed is 0 until the animation ends and then exactly 1.
        player.Tap("Continue");
        EXPECT_EQ(closed, 0);
        player.Wait(0.5f);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(player.Find("Hud"));
        EXPECT_FALSE(player.Find("Continue"));
    }
    EXPECT_EQ(player.Get<TestRule>().RewardedAdText(), "X2");
}

TEST_F(LevelEndTest, ScreensOfASequenceFollowOneAnotherAndHomeLeadsToTheHub) {
    // Map starts inactive, so the search has to include inactive objects.
    auto& map = *ui->GetObject().FindInChildren<LevelMapScreen>(Among::All);
    map.Initialize();
    ui->PlayScreenSequence([&] { ++closed; }, {map, ui->GetObject().FindChild("Lose")->Get<Screen>()});
    EXPECT_TRUE(player.Find("Rack") && !player.Find("Road") && !player.Find("Lose"));
    // Closing one screen brings on the next, so this leads to Lose. Going home from there destroys
    // the screens without calling the sequence's callback.
    map.Deactivate();
    player.Wait(0.5f);
    player.Tap("Lose/Panel/Home");
    player.Step(2);
    EXPECT_FALSE(ui);
    EXPECT_EQ(closed, 0);
}

TEST_F(FlowTest, ATutorialShowsOnlyOnMappedLevelsBelowSeven) {
    auto& tutorial = Make(R"(
from: plinkard/hud/tutorial
components:
  Core.Tutorial: {tutorialLevelMapping: [{levelNumber: 6, player: Panel/Aim}, {levelNumber: 7, player: Panel/Ricochet}]})")
                         .Get<Tutorial>();
    tutorial.Initialize();
    // Refused for two different reasons: level 3 has no mapping, and level 7 has one but is not
    // below the limit.
    tutorial.TryPlayTutorial(3);
    tutorial.TryPlayTutorial(7);
    EXPECT_FALSE(player.Find("Tutorial"));

    tutorial.TryPlayTutorial(6);
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("Aim") && !player.Sees("Ricochet"));
    player.Tap("Tutorial/Panel/Close");
    EXPECT_FALSE(player.Find("Tutorial"));
}

}  // namespace
}  // namespace tumbleyard::Core
