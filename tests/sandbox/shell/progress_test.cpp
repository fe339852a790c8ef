/*
 * Checks how stored player progress is read back, above all when the stored text is damaged.
 * PlayedSnapshot builds a filled snapshot, SnapshotMutator or a loop of byte edits spoils its
 * text, and the result is stored under DataLoader::KEY or written over the preferences file. The
 * damage is then met by the loader and parameter factory, by a reloaded location, by a restarted
 * game and by the preferences class alone. The random sources have fixed seeds, so a failing round
 * comes back on the next run. Small table tests at the start pin version comparison and text
 * formatting.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/build_settings.h"
#include "platform/base/random.h"
#include "platform/inject/signal_bus.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/preferences.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/menu/settings.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/shell/progress/game_balance.h"
#include "sandbox/shell/progress/game_param_factory.h"
#include "sandbox/shell/progress/player_level_system.h"
#include "sandbox/shell/unlocks/user_profile_ui.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

using Json = nlohmann::ordered_json;

TEST(VersionGate, ComparesDigitByDigitUpToTheThirdDot) {
    struct Case {
        const char* stored;
        const char* running;
        bool passes;
    };
    for (const Case& test :
         {Case{"", "2.0.0", true}, Case{"1.4.2", "1.4.2.7", true}, Case{"1.4.2.7", "1.4.2", true},
          Case{"1.4.2", "1.4.3", false}, Case{"2.4.2", "1.4.2", false}, Case{"1.1.0", "1.10.0", true}}) {
        Snapshot snapshot;
        snapshot.Version = test.stored;
        EXPECT_EQ(DataLoader::EqualLastVersion(snapshot, test.running), test.passes)
            << test.stored << " against " << test.running;
    }
    Snapshot longer;
    longer.Version = "1.4.2";
    // The running version 1.4 matches the start of 1.4.2 and then runs out before the third part.
    // That throws instead of returning false, so a caller has to expect the exception.
    EXPECT_THROW(DataLoader::EqualLastVersion(longer, "1.4"), std::out_of_range);
}

// The balance in the profile is cut short from a thousand on, and the settings show the version up to its third dot.
TEST(ShortTexts, BalancesAndVersionsAreCutWhereTheyShouldBe) {
    // The suffix is chosen before rounding to one decimal: 999'999 is still below a million, so it
    // becomes 999.999 thousands and shows as 1000.0K, not 1.0M.
    for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{{0, "0"},
                                                                               {999, "999"},
                                                                               {1000, "1.0K"},
                                                                               {1500, "1.5K"},
                                                                               {999'999, "1000.0K"},
                                                                               {2'345'678, "2.3M"},
                                                                               {2'000'000'000, "2.0B"}})
        EXPECT_EQ(NumberConverter::ConvertToString(number), text) << number;
    for (const auto& [version, shown] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"2.10.3.117", "2.10.3"}, {"1.2.3.4", "1.2.3"}, {"1.2", "1.2"}, {"1.2.3", "1.2.3"}})
        EXPECT_EQ(SettingWindow::ConvertVersion(version), shown) << version;
}

// A snapshot with something in every record, as a player's would be after a while.
Snapshot PlayedSnapshot() {
    Snapshot snapshot;
    snapshot.TutorialData.UncompletedTutorials = std::vector<int>{201, 301};
    snapshot.LevelDataList.Levels = {{101, false, {}}, {201, true, {1, 2}}, {202, true, {3}}};
    snapshot.CameraData.Zoom = 7.5f;
    snapshot.GameParamData.GameParams = {
        {ParamType::Level, 3}, {ParamType::Experience, 40}, {ParamType::SoftValue, 90}};
    snapshot.ObjectData.Data = {{"sandbox/catalogue/range/smg", true, false}, {"sandbox/catalogue/units/clank", false}};
    // Taken from the build settings instead of a literal, so the snapshot stays current when the
    // app version changes.
    snapshot.Version = std::string(Core::BuildSettings::kAppVersion);
    return snapshot;
}

// Damages a stored snapshot as a half-written file, a meddling player or an old version might. The records that are
// read are JSON texts inside the JSON, so most damage is done inside one of them.
class SnapshotMutator {
public:
    // The seed fixes the whole sequence of damage. Adding or removing a draw anywhere in the class
    // shifts every later round, so counts expected by the tests may move with it.
    explicit SnapshotMutator(uint64_t seed) : _random(seed) {}

    // Expects an intact snapshot, since the branches that parse it would throw on damaged text.
    // Callers therefore pass the same whole text each round, and damage does not pile up. The
    // branches spoil raw bytes of the outer text, values inside one record, raw bytes inside one
    // record, or the version.
    std::string Mutate(const std::string& text) {
        switch (_random.Range(0, 4)) {
            case 0: return MutateBytes(text);
            case 1: return MutateRecord(text, false);
            case 2: return MutateRecord(text, true);
            default: {
                Json snapshot = Json::parse(text);
                snapshot["Version"] = Odd();
                return Dump(snapshot);
            }
        }
    }

private:
    // These must match the keys that Snapshot::ToJson writes. A name that is not there would yield
    // null in MutateRecord, and reading that as a string throws.
    static constexpr std::array kRecords = {"_tutorialDataString", "_levelDataString", "_cameraString",
                                            "_timespentString",    "_gameParamString", "_objectAccessData"};

    std::string MutateBytes(std::string text) {
        // Erasing can empty the text partway through, and an empty text has no position left to
        // pick, hence the second condition. An erase count that reaches past the end is cut short
        // by erase itself.
        for (int edits = _random.Range(1, 6); edits > 0 && !text.empty(); --edits) {
            const size_t at = _random.Index(text.size());
            switch (_random.Range(0, 3)) {
                case 0: text.erase(at, _random.Range(1, 8)); break;
                // The literal has 13 characters and a terminating zero, so an index below 14 can
                // also insert a zero byte.
                case 1: text.insert(at, 1, "{}[]\",:0-9.e\\"[_random.Index(14)]); break;
                default: text[at] = static_cast<char>(_random.Range(1, 256));
            }
        }
        return text;
    }

    // Unpacks one record from its string, damages it and packs it again, so the outer JSON stays
    // valid and the damage reaches the record's own reader. With bytes set the record may stop
    // being JSON; otherwise it still parses but holds odd values.
    std::string MutateRecord(const std::string& text, bool bytes) {
        Json snapshot = Json::parse(text);
        const char* member = kRecords[_random.Index(kRecords.size())];
        std::string inner = snapshot[member].get<std::string>();
        if (bytes) {
            inner = MutateBytes(inner);
        } else {
            Json record = Json::parse(inner);
            for (int edits = _random.Range(1, 4); edits > 0; --edits) Replace(record);
            inner = record.dump();
        }
        // Now and then the record is not a string at all, which tests the step before its inner
        // text is parsed.
        snapshot[member] = _random.Range(0, 10) == 0 ? Json(Odd()) : Json(inner);
        return Dump(snapshot);
    }

    // Damaged bytes may not be text at all.
    static std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

    // Replaces a node anywhere in the record with something odd.
    void Replace(Json& node) {
        // Walks down at random and may stop early, so whole objects get replaced as well as single
        // values. The emptiness check keeps Index from being asked for a position among no
        // children.
        const bool deeper = (node.is_object() || node.is_array()) && !node.empty() && _random.Range(0, 4) != 0;
        if (!deeper) {
            node = Odd();
            return;
        }
        if (node.is_array()) {
            if (_random.Range(0, 6) == 0) {
                // Repeats an existing element, which gives records such as two entries for the
                // same level or parameter.
                node.push_back(node[_random.Index(node.size())]);
            } else {
                Replace(node[_random.Index(node.size())]);
            }
            return;
        }
        auto member = node.begin();
        std::advance(member, _random.Index(node.size()));
        if (_random.Range(0, 6) == 0) {
            node.erase(member);
        } else {
            Replace(member.value());
        }
    }

    // The values sit at the edges of the usual types: 2147483647 is the largest 32-bit int and
    // 2147483648 one too many, while 3.5e38 fits a double but not a float. Wrong kinds, empty
    // containers and a list of 5000 equal numbers cover the rest.
    Json Odd() {
        switch (_random.Range(0, 18)) {
            case 0: return nullptr;
            case 1: return true;
            case 2: return -1;
            case 3: return 0;
            case 4: return 2147483647;
            case 5: return 2147483648LL;
            case 6: return -9223372036854775807LL;
            case 7: return 1e30;
            case 8: return 3.5e38;
            case 9: return -3.5e38;
            case 10: return 1e308;
            case 11: return 0.5;
            case 12: return "";
            case 13: return "1.0.0.0.0";
            case 14: return Json::array();
            case 15: return Json::object();
            case 16: return Json::array({1, 2, 3});
            default: return std::vector<int>(5000, _random.Range(-3, 300));
        }
    }

    RandomSource _random;
};

// Runs in the Sandbox scene. Stored looks the preferences up at each call, so the fixture keeps no
// reference to them across a restart.
class Progress : public SandboxTest {
protected:
    Progress() : SandboxTest("Sandbox") {}

    Preferences& Stored() { return player.Service<Preferences>(); }
    DataLoader Load(const std::string& text) {
        // The text has to be stored before the loader is constructed, because the loader takes its
        // snapshot from these preferences.
        Stored().SetString(DataLoader::KEY, text);
        return DataLoader(player.Service<SignalBus>(), Stored(), player.Service<Application>());
    }
};

// Every parameter comes out usable, and the level-up loop ends, whatever was stored.
TEST_F(Progress, ThousandsOfMutatedSnapshotsLeaveUsableParametersAndALevelLoopThatEnds) {
    auto& factory = Make(
                        "{components: {GameParamFactory: {startParams: [{type: Level, value: 1}, {type: Experience, "
                        "value: 0}, {type: SoftValue, value: 25}]}}}")
                        .Get<GameParamFactory>();
    auto& balance = player.Service<GeneralDataHandler>();
    const std::string played = PlayedSnapshot().ToJson();
    SnapshotMutator mutator(7);
    int adopted = 0;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = mutator.Mutate(played);
        const DataLoader loader = Load(text);
        // The level system and loader are new in each round, but the factory is shared, so
        // LoadSaves must also replace whatever the round before left behind.
        PlayerLevelSystem levels;
        levels.Construct(factory, balance);
        factory.LoadSaves(loader.GetSnapshot().GameParamData);

        for (ParamType type : {ParamType::Level, ParamType::Experience, ParamType::SoftValue}) {
            ASSERT_NE(factory.GetParam(type), nullptr);
            ASSERT_TRUE(factory.GetParam(type)->IsPlausible()) << text;
        }
        // Enough experience to set the level-up loop going. Once it ends, the remainder must be
        // below the next threshold; a loop that did not end would hang the test instead of failing
        // an assertion.
        levels.AddExperience(1000);
        ASSERT_GE(levels.Level(), 1) << text;
        ASSERT_LT(levels.Experience(), levels.ExperienceToNextLevel()) << text;
        // The mutator can put 1e308 where a float is read, and that must not turn into infinity.
        ASSERT_TRUE(std::isfinite(loader.GetSnapshot().CameraData.Zoom));
        // What a damaged snapshot still holds is written back whole and read again the same.
        const Snapshot& kept = loader.GetSnapshot();
        ASSERT_EQ(Snapshot::FromJson(kept.ToJson()).ToJson(), kept.ToJson());
        // Adds one when the level list survived. The floor of 400 in 3000 rounds fails a loader
        // that meets the other checks by dropping everything.
        adopted += !kept.LevelDataList.Levels.empty();
    }
    // Most damage is done to one record, so most snapshots keep the others.
    EXPECT_GT(adopted, 400);
}

TEST_F(Progress, AnAbsurdParameterTakesItsStartPresetAndTheOthersAreKept) {
    auto& factory = player.Service<GameParamFactory>();
    for (const char* value : {"-5", "1e30", "null", "\"ten\"", "0"}) {
        Snapshot snapshot = PlayedSnapshot();
        Json text = Json::parse(snapshot.ToJson());
        // The value is spliced in as raw JSON, so null stays null and "ten" stays a string. Types
        // 1, 2 and 3 are level, experience and soft value, as the expectations below show; a level
        // of 0 is refused just like -5.
        text["_gameParamString"] = std::string(R"({"GameParams":[{"_type":1,"_value":)") + value +
                                   R"(},{"_type":2,"_value":40},{"_type":3,"_value":90}]})";
        // The temporary loader lives until the end of this statement, so its snapshot is still
        // there while LoadSaves reads it.
        factory.LoadSaves(Load(text.dump()).GetSnapshot().GameParamData);
        EXPECT_EQ(factory.GetParam(ParamType::Level)->Value(), 1) << value;
        EXPECT_EQ(factory.GetParam(ParamType::Experience)->Value(), 40) << value;
        EXPECT_EQ(factory.GetParam(ParamType::SoftValue)->Value(), 90) << value;
    }
}

// The whole scene reads a damaged snapshot: location records, unlocks, tutorials and the zoom, and plays on.
TEST_F(Progress, TheSceneReloadsIntoALocationOnMutatedSnapshots) {
    player.Tap("Title/Play");
    player.Wait(0.4f);
    player.Tap("Choice/FreePlay");
    player.Wait(0.4f);
    player.Tap(Playtest::Target::Label{"Backyard"});
    player.Wait(0.5f);
    const std::string played = PlayedSnapshot().ToJson();
    SnapshotMutator mutator(11);
    for (int round = 0; round < 500; ++round) {
        const std::string text = mutator.Mutate(played);
        Stored().SetString(DataLoader::KEY, text);
        // Taken before the reload so that the wait can tell the scenes apart. The reference turns
        // false once the old loader is gone; without that test, the old scene's tab would satisfy
        // the wait at once.
        const Ref<LocationLoader> before = player.Service<LocationLoader>();
        player.Service<Reloader>().ReloadLocation();
        ASSERT_TRUE(player.WaitUntil([&] { return !before && player.Sees("Tabs/Unit"); }, 2)) << text;
        player.Step(3);
        ASSERT_GE(player.Service<PlayerLevelSystem>().Level(), 1) << text;
        ASSERT_TRUE(player.Service<GameParamFactory>().GetParam(ParamType::SoftValue)->IsPlausible()) << text;
    }
}

// The same through the game: it starts on each damaged file and opens the Sandbox, a yard and its library.
TEST_F(Progress, TheGameStartsOnMutatedPreferenceFiles) {
    Stored().SetString(DataLoader::KEY, PlayedSnapshot().ToJson());
    Stored().SetInt("application_language", 1);
    ASSERT_TRUE(Stored().Save());
    const auto path = std::filesystem::path(player.DataFolder()) / "preferences.json";
    // Read once, after the save has succeeded, and copied in each round, so edits do not add up.
    const std::string whole = *ReadFile(path.string());
    RandomSource random(5);
    // Counted from here, so that warnings logged during the first start are left out. Some edits
    // land inside a string and still leave valid JSON, which is why fewer warnings than rounds are
    // expected.
    const size_t warnings = log.warnings.size();
    for (int round = 0; round < 60; ++round) {
        std::string text = whole;
        for (int edits = random.Range(1, 4); edits > 0; --edits)
            text[random.Index(text.size())] = "{}[]\",:0-9.e"[random.Index(13)];
        // The unnamed stream closes at the end of the statement, so the damaged file is complete
        // on disk before the restart reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        player.Restart();
        player.LoadScene("sandbox/backyard");
        ASSERT_TRUE(player.Sees("Tabs/Unit")) << text;
        ASSERT_GE(player.Service<PlayerLevelSystem>().Level(), 1) << text;
    }
    // Most of the damage was seen, and set aside.
    EXPECT_GT(log.warnings.size() - warnings, 30u);
}

// A damaged preferences file is set aside: the game starts afresh on it and loses nothing that it saves later.
TEST(PreferencesFile, ThousandsOfMutatedFilesReadAsSomethingOrNothing) {
    TemporaryFolder folder;
    const auto path = std::filesystem::path(folder.Path()) / "preferences.json";
    std::string whole;
    {
        // The block ends this instance and closes the input file before the rounds start
        // overwriting the same path.
        Preferences preferences(folder.Path());
        preferences.SetString(DataLoader::KEY, PlayedSnapshot().ToJson());
        preferences.SetInt("application_language", 1);
        preferences.SetInt("music", 0);
        ASSERT_TRUE(preferences.Save());
        std::ifstream file(path, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(file), {});
    }
    RandomSource random(3);
    for (int round = 0; round < 3000; ++round) {
        std::string text = whole;
        // The few short edits cannot use up the whole file, so no check for an empty text is
        // needed here.
        for (int edits = random.Range(1, 5); edits > 0; --edits) {
            const size_t at = random.Index(text.size());
            if (random.Range(0, 2) == 0) {
                text.erase(at, random.Range(1, 40));
            } else {
                text[at] = static_cast<char>(random.Range(0, 256));
            }
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        // Constructing and reading must get through any bytes without throwing. The values read
        // are ignored, since damage may have changed or dropped them.
        Preferences preferences(folder.Path());
        (void)preferences.GetInt("application_language");
        (void)preferences.GetString(DataLoader::KEY);
        preferences.SetInt("music", round);
        ASSERT_TRUE(preferences.Save());
        // A second instance reads the file anew, so the value comes from disk and not from memory.
        // It differs in every round, so the 0 in the original text cannot pass for it after the
        // first.
        ASSERT_EQ(Preferences(folder.Path()).GetInt("music"), round);
    }
}

}  // namespace
}  // namespace tumbleyard::Sandbox
