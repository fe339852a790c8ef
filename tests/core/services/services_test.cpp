/*
 * Launches the core scenes on the CoreTest fixture, drives the services directly and checks what
 * they leave behind: journal entries, text on screen, the saved file and the log. TakeEvents hands
 * over just the journal entries added since its previous call, so a test may call it once to clear
 * away those of the launch. The remote config tests write a file, let game time pass and read one
 * number through LockTime. Where an outside service is replaced, the fake is bound before Launch
 * so that start-up already meets it.
 */
#include <gmock/gmock.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/analytics/analytic_service.h"
#include "core/analytics/rate_us_service.h"
#include "core/analytics/remote_config_service.h"
#include "core/coins/coins_service.h"
#include "core/saves/save_load_service.h"
#include "core/saves/session_progress_service.h"
#include "core/scenes/scene_loader.h"
#include "core_test.h"
#include "platform/services/application.h"
#include "platform/services/local/event_journal.h"
#include "platform/services/outside/ad_network.h"
#include "platform/services/outside/store_review.h"
#include "playtest/allocation_count.h"

namespace tumbleyard::Core {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ServicesTest : public CoreTest {
protected:
    // The journal's entries since the last call, each as "event name=value ...".
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events;
        const std::string journal = Journal();
        // The old offset is used and the new one stored in one step. It counts bytes from the
        // start of the journal, so it holds only while the journal grows; the test that overfills
        // the journal calls this once.
        std::istringstream lines(journal.substr(std::exchange(_taken, journal.size())));
        for (std::string line; std::getline(lines, line);) {
            const auto entry = nlohmann::ordered_json::parse(line);
            std::string& event = events.emplace_back(entry["event"]);
            for (const auto& [name, value] : entry["parameters"].items())
                event += " " + name + "=" + value.get<std::string>();
        }
        return events;
    }
    float LockTime() { return Service<RemoteConfigService>().GetFloat(RemoteFloatType::LinkLockTime); }
    void PlaySandbox(int ticks) {
        SandboxData data;
        data.LevelsCompleted = ticks;
        Service<SessionProgressService>().SetSandboxData(data);
    }

private:
    size_t _taken = 0;
};

TEST_F(ServicesTest, CoinsAreAnnouncedShownAndSaved) {
    Launch();
    LoadScene("Menu");
    auto& coins = Service<CoinsService>();
    std::vector<int> announced;
    coins.OnCoinsCountUpdated.Add(&scenes, [&](int count) { announced.push_back(count); });

    coins.AddCoins(15);
    coins.AddCoins(0);
    // A refused amount must leave the balance at 15, which the two TryBuy calls then confirm: 16
    // is too much and 15 is enough.
    EXPECT_THROW(coins.AddCoins(-1), std::invalid_argument);
    EXPECT_THROW(coins.SubtractCoins(-1), std::invalid_argument);
    EXPECT_THROW(coins.SubtractCoins(16), std::invalid_argument);
    EXPECT_FALSE(coins.TryBuy(16));
    EXPECT_TRUE(coins.TryBuy(15));
    coins.AddCoins(7);
    // 7 plus the largest int would overflow; the balance has to stop at 2147483647, on screen and
    // in the file alike.
    coins.AddCoins(std::numeric_limits<int>::max());

    EXPECT_THAT(announced, ElementsAre(15, 0, 7, 2147483647));
    EXPECT_EQ(TextAt("Coins/Label"), "2147483647");
    EXPECT_EQ(SaveLoadService(dataFolder.Path()).GameData.CoinsCount, 2147483647);
}

TEST_F(ServicesTest, TheOverlayCoversLoadsAndEverySceneStartsWithTimeRunning) {
    Launch();
    LoadScene("Splash");
    auto& loader = Service<SceneLoader>();
    std::string sceneAtOnLoad;
    loader.OnLoad.Add(&scenes, [&] { sceneAtOnLoad = scenes.ActiveName(); });
    const Object& overlay = At("LoadingOverlay");
    EXPECT_FALSE(overlay.IsActive());

    world.Time().SetScale(0);
    // Two loads are asked for with no frame between them and with time stopped, so loading may not
    // depend on game time. The overlay has to stay up until the second scene is in.
    loader.Load("Splash");
    loader.Load(LoadableScene::Menu);
    while (scenes.IsLoading()) {
        EXPECT_TRUE(overlay.IsActive());
        RunFrames();
    }
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_EQ(sceneAtOnLoad, "Splash");
    EXPECT_EQ(scenes.ActiveName(), "Menu");
    EXPECT_EQ(world.Time().Scale(), 1);
    EXPECT_FALSE(world.Get<Application>().ScreenMaySleep());
}

TEST_F(ServicesTest, LevelEndsAndTheAppsEndReachTheJournal) {
    Launch();
    LoadScene("Menu");
    auto& application = world.Get<Application>();
    application.SetPaused(true);
    application.SetPaused(false);
    EXPECT_THAT(TakeEvents(), testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("connect key="))));

    auto& analytics = Service<AnalyticService>();
    // Levels 10 and 60 bring an extra entry of their own before the common one. 0 and 70 show that
    // not every multiple of ten does.
    for (const int level : {0, 10, 11, 60, 70}) analytics.SendPlinkardLevelEndEvent(level);
    analytics.SendHailburstLevelEndEvent(4);
    analytics.SendSandboxLevelEndEvent(5);
    application.OnQuit.Raise();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("PlinkardLevelEndEvent PlinkardLevel=0", "plinkard_level_end_10",
                            "PlinkardLevelEndEvent PlinkardLevel=10", "PlinkardLevelEndEvent PlinkardLevel=11",
                            "plinkard_level_end_60", "PlinkardLevelEndEvent PlinkardLevel=60",
                            "PlinkardLevelEndEvent PlinkardLevel=70", "HailburstLevelEndEvent HailburstLevel=4",
                            "SandboxLevelEndEvent SandboxLevel=5", "SceneAppExitEvent SceneAppExit=Menu"));
}

TEST_F(ServicesTest, AnImpressionHasAValueOnlyWhenItsPriceIsDisclosed) {
    Launch();
    LoadScene("Menu");
    TakeEvents();
    for (const PriceAccuracy accuracy : {PriceAccuracy::Bid, PriceAccuracy::Undisclosed}) {
        // The price is in thousandths: 2000 is reported as CAS_Value=2. When undisclosed, the
        // value is left out rather than sent as zero.
        Service<AnalyticService>().RegisterCasAdOpenedEvent({AdType::Rewarded, "Net", 2000, accuracy},
                                                            Service<AdNetwork>());
    }
    const std::string start =
        "ad_cas_impression ad_platform=CAS ad_unit_name=local ad_format=Rewarded ad_source=Net currency=USD ";
    EXPECT_THAT(TakeEvents(), ElementsAre(start + "CAS_Value=2 PriceAccuracy=Bid CasAdSceneName=Menu",
                                          start + "PriceAccuracy=Undisclosed CasAdSceneName=Menu"));
}

TEST_F(ServicesTest, TheJournalDropsItsOldestLinesWhenFull) {
    // Each entry takes more than 1000 bytes, over 600,000 in all. TakeEvents parses every line it
    // gets, so an entry cut in half at the front would throw.
    for (int i = 0; i < 600; ++i)
        world.Get<EventJournal>().Append("test", std::to_string(i), {{"pad", std::string(1000, 'x')}});
    EXPECT_LE(Journal().size(), EventJournal::kMaxBytes);
    const std::vector<std::string> events = TakeEvents();
    ASSERT_GT(events.size(), 100);
    EXPECT_TRUE(events.back().starts_with("599 "));
}

TEST_F(ServicesTest, RemoteNumbersFollowTheFileEveryMinuteOfGameTime) {
    WriteRemoteConfig(R"({"link_lock_time": 12.5})");
    scenes.BuildProject();
    EXPECT_EQ(LockTime(), 30);
    RunFrames();
    EXPECT_EQ(LockTime(), 12.5f);
    EXPECT_EQ(Service<RemoteConfigService>().GetFloat(RemoteFloatType::SandboxInterInterval), 100);

    WriteRemoteConfig(R"({"link_lock_time": 5})");
    // 64 seconds pass, but the 5 with time stopped do not count, so game time is at 59 and the old
    // number stands. The 2 seconds after that bring it to 61, past the minute.
    Run(59);
    world.Time().SetScale(0);
    Run(5);
    EXPECT_EQ(LockTime(), 12.5f);
    world.Time().SetScale(1);
    Run(2);
    EXPECT_EQ(LockTime(), 5);
}

// A game that runs for hours fetches every minute, and must not allocate for it while nothing changes.
TEST_F(ServicesTest, FetchingTheSameRemoteFileAgainAllocatesNothing) {
    Launch();
    world.Time().SetScale(1);
    // The round without a file must come first, since nothing here removes the file once written.
    // The first 61 seconds take in the change, allocations included, and are not counted; the next
    // 180 span about three fetches.
    for (const bool hasFile : {false, true}) {
        SCOPED_TRACE(hasFile ? "a file" : "no file");
        if (hasFile) WriteRemoteConfig(R"({"link_lock_time": 12.5, "sandbox_inter_interval": 80})");
        Run(61);
        const uint64_t before = Playtest::AllocationCount();
        Run(180);
        EXPECT_EQ(Playtest::AllocationCount() - before, 0);
        EXPECT_EQ(LockTime(), hasFile ? 12.5f : 30);
    }
}

TEST_F(ServicesTest, AMalformedRemoteFileChangesNothingAndABadValueGives42) {
    WriteRemoteConfig(R"({"link_lock_time": 7})");
    Launch();
    world.Time().SetScale(1);
    // Each text must be refused as a whole, leaving the 7 from the launch. 1e999 does not fit a
    // double, and the last text is valid JSON made too long by spaces.
    const std::string malformed[] = {"",
                                     "{",
                                     "[1]",
                                     "\xFF\xFE",
                                     R"({"link_lock_time": 1e999})",
                                     std::string(60'000, '['),
                                     R"({"link_lock_time": 1})" + std::string(70'000, ' ')};
    for (const std::string& text : malformed) {
        WriteRemoteConfig(text);
        Run(61);
        EXPECT_EQ(LockTime(), 7) << text.substr(0, 30);
    }
    // These files parse, so here the one value is at fault and reads as 42. 1e300 fits a double
    // but not a float.
    for (const std::string value : {R"("soon")", "null", "[3]", "1e300"}) {
        WriteRemoteConfig(R"({"link_lock_time": )" + value + "}");
        Run(61);
        EXPECT_EQ(LockTime(), 42) << value;
        EXPECT_THAT(TakeErrors(), HasSubstr("link_lock_time"));
    }
}

TEST_F(ServicesTest, AnUnavailableRemoteServiceLeavesTheDefaults) {
    struct MissingService : RemoteNumbers {
        void CheckAvailability(const Tracked&, std::function<void(Availability)> done) override {
            done(Availability::Missing);
        }
        void SetDefaults(std::map<std::string, double>, const Tracked&, std::function<void()> done) override { done(); }
        void Fetch(const Tracked&, std::function<void(bool)>) override {}
        void Activate() override {}
        double Get(const std::string&) const override { return -1; }
    };
    BindFake<RemoteNumbers, MissingService>();
    Launch();
    EXPECT_THAT(TakeErrors(), HasSubstr("Could not resolve all Firebase dependencies: Missing"));
    EXPECT_EQ(LockTime(), 30);
}

TEST_F(ServicesTest, TheHubAsksForAReviewFromFifteenSandboxTicksOn) {
    Launch();
    PlaySandbox(14);
    LoadScene("Menu");
    EXPECT_THAT(TakeEvents(), Not(Contains("request")));
    PlaySandbox(15);
    LoadScene("Menu");
    EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("connect"), "request", "launch"));
}

TEST_F(ServicesTest, ASlowStoreIsWaitedForAndItsErrorsAreNoted) {
    struct SlowStore : StoreReview {
        // The test keeps hold of this same step and fills it in later, which is how the store's
        // answer is made to arrive late.
        std::shared_ptr<const ReviewStep> RequestInfo() override { return request; }
        std::shared_ptr<const ReviewStep> Launch(const std::string& info) override {
            return std::make_shared<ReviewStep>(ReviewStep{.isDone = true, .error = "Refused " + info});
        }
        std::shared_ptr<ReviewStep> request = std::make_shared<ReviewStep>();
    };
    auto& store = BindFake<StoreReview, SlowStore>();
    Launch();
    PlaySandbox(15);
    auto& rateUs = Service<RateUsService>();
    log.infos.clear();

    rateUs.RequestStoreReview();
    // Asked again while the first request is pending: both are logged, but one launch follows.
    rateUs.RequestStoreReview();
    RunFrames(3);
    *store.request = {.isDone = true, .info = "ticket"};
    RunFrames(3);
    store.request->error = "Offline";
    // The step is already done, now with an error, so the outcome is logged at once with no frame
    // run.
    rateUs.RequestStoreReview();
    EXPECT_THAT(log.infos,
                ElementsAre("req", "req", "review launch error: Refused ticket", "req", "review info error: Offline"));
}

}  // namespace
}  // namespace tumbleyard::Core
