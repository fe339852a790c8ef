/*
 * Runs playtest scripts through RunTool and checks its exit code, its error text and the JSON
 * figures it prints. Play hands the script over as the input stream and keeps both output streams
 * in the fixture, so Figures and err speak of the latest run. DumpAfter takes the same path, then
 * reads back the file that a dump command wrote. The PlaytestPlayer tests leave the script layer
 * out and drive a Player directly.
 */
#include "playtest/tool.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/application.h"
#include "platform/services/preferences.h"
#include "playtest/player.h"
#include "support/world_test.h"

namespace tumbleyard::Playtest {
namespace {

class PlaytestTool : public testing::Test {
protected:
    int Play(const std::string& script, std::vector<std::string> arguments = {}) {
        // The dash goes last, after the options; messages then name the script <stdin>.
        arguments.emplace_back("-");
        std::istringstream in(script);
        // Both streams start afresh, as Figures could not parse the JSON of two runs in a row.
        out = {};
        err = {};
        return RunTool(arguments, in, out, err);
    }
    std::string DumpAfter(const std::string& script, const std::string& seed = "1") {
        // Later calls in a test overwrite this file, so the text is returned by value and two
        // dumps can be compared.
        const std::string file = folder.Path() + "/dump.json";
        EXPECT_EQ(Play(script + "\ndump " + file, {"--seed", seed}), 0) << err.str();
        return ReadFile(file).value();
    }
    nlohmann::json Figures() const { return nlohmann::json::parse(out.str()); }

    TemporaryFolder folder;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(PlaytestTool, AScriptThatDoesNotParseGivesTwoBeforeAnythingRuns) {
    const std::string loop = folder.Path() + "/loop.inc";
    const std::string dump = folder.Path() + "/early.json";
    // The file includes itself, so parsing has to notice the loop and end in an error.
    WriteFileSafely(loop, "include loop.inc");
    for (const std::string& line : std::vector<std::string>{
             "jump", "wait", "wait -1", "wait 1 2", "wait nan", "tap", "tap \"Play", "tap @1", "press A finger 10",
             "key Nope down", "key A", "expect text Play", "expect count Button > 1", "expect x Sign > 1",
             "expect y Sign <=", "until not", "include missing.inc", "include " + loop}) {
        EXPECT_EQ(Play("dump " + dump + "\n\n" + line), 2) << line;
        EXPECT_TRUE(Mentions(err.str(), "<stdin>:3: "));
        EXPECT_FALSE(ReadFile(dump));
    }
    EXPECT_EQ(Play("", {"--size", "wide"}), 2);
}

TEST_F(PlaytestTool, ACommandThatFailsGivesOneAndNamesItsLine) {
    // All of these parse and fail when run. The sign stands at x 12, so 12.5 is out of reach, and
    // a misspelt name fails rather than passing as a count of zero.
    for (const std::string line : {"expect shown Side Window", "until text \"Far away\" within 0.1", "tap Nothing",
                                   "tap \"Faded out\"", "release", "scene Nowhere", "expect count Buton == 0",
                                   "expect x Sign >= 12.5", "expect y Ball >= 2", "expect x Nothing <= 0"}) {
        EXPECT_EQ(Play("scene playtest/yard\n" + line), 1) << line;
        EXPECT_TRUE(Mentions(err.str(), "<stdin>:2: " + line));
        // The figures are printed even when a command fails.
        EXPECT_GT(Figures()["objects"], 0);
    }
}

TEST_F(PlaytestTool, ACoordinateConditionWaitsForWhatMoves) {
    // With the sign at exactly 12, both comparisons have to include equality.
    EXPECT_EQ(Play("scene playtest/yard\nexpect x Sign >= 12\nexpect x Sign <= 12\nuntil y Ball <= 1.5 within 2"), 0)
        << err.str();
}

TEST_F(PlaytestTool, ALoggedErrorGivesOneThoughTheScriptRunsThrough) {
    EXPECT_EQ(Play("scene playtest/yard\ntap Faulty\nmeasure\nwait 0.5"), 1);
    EXPECT_TRUE(Mentions(err.str(), "<stdin>:2: tap Faulty: the game logged"));
    // The error comes before measure and is still counted, so measure does not clear the error
    // count.
    EXPECT_EQ(Figures()["errors"], 1);
    // Half a second at 60 frames per second.
    EXPECT_EQ(Figures()["frames"], 30);
}

TEST_F(PlaytestTool, LoadingFramesCountOnlyAsLoadTime) {
    // Both loads follow measure, so their frames and allocations would show up here if they were
    // counted.
    ASSERT_EQ(Play("measure\nscene playtest/yard\nscene playtest/yard"), 0) << err.str();
    EXPECT_EQ(Figures()["frames"], 0);
    EXPECT_EQ(Figures()["allocations"], 0);

    ASSERT_EQ(Play("scene playtest/yard\nmeasure\ntap Open"), 0) << err.str();
    EXPECT_EQ(Figures()["load_ms"], 0);
    EXPECT_GT(Figures()["allocations"], 0);
    EXPECT_GE(Figures()["draw_calls"], 1);
    // The solver runs within a frame, so its time cannot exceed the mean frame.
    EXPECT_LE(Figures()["solver_ms"], Figures()["frame_ms"]["mean"]);
}

TEST_F(PlaytestTool, ADumpCountsPixelsFromTheTopLeft) {
    const auto dump = nlohmann::json::parse(DumpAfter("scene playtest/yard"));
    std::map<std::string, nlohmann::json> objects;
    for (const auto& object : dump["objects"]) objects[object["path"]] = object;

    EXPECT_EQ(dump["scene"], "playtest/yard");
    EXPECT_EQ(objects.at("Screen/Open")["rect"], nlohmann::json({20, 30, 200, 72}));
    EXPECT_EQ(objects.at("Screen/Open/Label")["text"], "Open #1");
    EXPECT_EQ(objects.at("Sign")["position"], nlohmann::json({12, 1}));
    EXPECT_EQ(objects.at("Sign")["components"], nlohmann::json({"WorldText"}));
    EXPECT_FALSE(objects.contains("Screen/Side Window"));
}

TEST_F(PlaytestTool, TheSeedAloneDecidesTheDump) {
    const std::string script = "scene ui/gallery\nmonkey 20";
    const std::string first = DumpAfter(script, "7");
    // The comparison is of the whole text, so one differing digit fails. Seed 8 has to differ, or
    // the seed would not be reaching the monkey at all.
    EXPECT_EQ(DumpAfter(script, "7"), first);
    EXPECT_NE(DumpAfter(script, "8"), first);

    const std::string tumble = "scene playtest/yard\nwait 2";
    EXPECT_EQ(DumpAfter(tumble), DumpAfter(tumble));
}

using PlaytestPlayer = ErrorFreeTest;

TEST_F(PlaytestPlayer, ARestartQuitsAndKeepsWhatWasSaved) {
    Player player;
    Scope owner;
    player.Service<Application>().OnQuit.Add(&owner, [&preferences = player.Service<Preferences>()] {
        preferences.SetInt("quits", preferences.GetInt("quits") + 1);
    });

    // The handler counts up from the stored number, so a second quit would give 2 and a lost save
    // 0.
    player.Restart();
    EXPECT_EQ(player.Service<Preferences>().GetInt("quits"), 1);
}

TEST_F(PlaytestPlayer, PlacesInTheWorldAreFoundThroughTheCamera) {
    Player player;
    player.LoadScene("playtest/yard");
    EXPECT_TRUE(Near(player.Locate(Target::WorldPoint{{12, 1}}), {840, 260}));

    player.Press(*player.Find("Sign"));
    // The finger goes from x 840 to x 240 in one second: 600 pixels over 60 frames, hence 10 to
    // the left in each.
    player.Move(Target::Pixel{{240, 260}}, 1);
    EXPECT_TRUE(Near(player.Service<Input>().Touches()[0].delta, {-10, 0}));
}

}  // namespace
}  // namespace tumbleyard::Playtest
