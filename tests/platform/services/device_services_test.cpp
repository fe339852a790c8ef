/*
 * Checks that preferences reach the disk and survive failed writes and damaged files, that links
 * are filtered before the browser gets them, and that captions follow the language. The first two
 * preference tests open the same folder with another Preferences object, so they judge the file
 * and not what the first object holds in memory. The translation test needs a whole world and
 * fills its service straight from a parsed record.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/content/fields.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/links.h"
#include "platform/services/preferences.h"
#include "platform/services/translations.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

// While it lives, no file can grow past a few bytes.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to 4 bytes. If the hard limit dropped too, an ordinary user
        // could not raise it again in the destructor.
        const rlimit tiny{4, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST(Preferences, OutliveTheRun) {
    const TemporaryFolder parent;
    const std::string folder = parent.Path() + "/not/yet/there";
    {
        Preferences preferences(folder);
        preferences.SetInt("number", -3);
        preferences.SetString("text", "{\"имя\": 1}\n");
        preferences.SetInt("gone", 1);
        preferences.Save();
        // Deleted after the last Save, so the key is missing below only if the change reaches the
        // disk without another explicit call.
        preferences.DeleteKey("gone");
    }
    const Preferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("number"), -3);
    EXPECT_EQ(preferences.GetString("text"), "{\"имя\": 1}\n");
    EXPECT_EQ(preferences.GetInt("text", 7), 7);
    EXPECT_FALSE(preferences.HasKey("gone"));
}

TEST(Preferences, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const LogCapture log;
    Preferences preferences(folder.Path());
    preferences.SetInt("level", 1);
    preferences.Save();

    preferences.SetInt("level", 2);
    // The temporary FullDisk lives until the whole expression ends, so Save runs under the limit,
    // which is lifted again before the checks.
    const bool saved = (FullDisk(), preferences.Save());
    EXPECT_FALSE(saved);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 1);
    // A single entry means that the failed save left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // Nothing was set since the failure, so a failed save has to leave the change pending.
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Preferences(folder.Path()).GetInt("level"), 2);
}

TEST(Preferences, ADamagedFileCountsAsEmptyAndIsKeptAside) {
    for (const std::string damaged : {"", "{\"level\": 1", "[1, 2]", "\xff\xfe"}) {
        const TemporaryFolder folder;
        const LogCapture log;
        WriteFileSafely(folder.Path() + "/preferences.json", damaged);

        Preferences preferences(folder.Path());
        EXPECT_FALSE(preferences.HasKey("level"));
        preferences.SetInt("level", 2);
        EXPECT_TRUE(preferences.Save());
        EXPECT_EQ(log.warnings.size(), 1u);
        EXPECT_EQ(ReadFile(folder.Path() + "/preferences.json.damaged"), damaged);
    }
}

TEST(Preferences, AnUnreadableFileIsNotTakenForAMissingOne) {
    const TemporaryFolder folder;
    const LogCapture log;
    // Permissions do not bind root, but nobody can read a folder as a file.
    WriteFileSafely(folder.Path() + "/preferences.json/inside", "kept");

    const Preferences preferences(folder.Path());
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_EQ(ReadFile(folder.Path() + "/preferences.json.damaged/inside"), "kept");
}

TEST(Links, OnlyWebAddressesReachTheBrowser) {
    const LogCapture log;
    std::vector<std::string> opened;
    Links links;
    links.SetBrowser([&](const std::string& address) { opened.push_back(address); });

    for (const char* address : {"https://example.org/?a=1&b=2", "file:///etc/passwd", "--help", ""})
        links.Open(address);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=1&b=2"});
    EXPECT_EQ(log.errors.size(), 3u);
}

// Records each update in order. A null translation, for a token without a phrase in the current
// language, shows as a question mark.
struct Caption : LocalizedBehaviour {
    void UpdateTranslation(const std::string* translation) override {
        shown += (translation ? *translation : "?") + " ";
    }
    std::string shown;
};

using TranslationsTest = WorldTest;

TEST_F(TranslationsTest, ACaptionFollowsTheLanguageAndCatchesUpWhenEnabled) {
    world.Get<Content>().Define("words", R"(
asset: TranslationTable
phrases:
  play: {English: Play, Russian: Играть}
  quit: {English: Quit}
)");
    Translations& translations = world.Get<Translations>();
    const std::string file = "settings";
    LoadContext context(world);
    ReadRecord(translations, *Node::Parse("tables: [words]", file), context);

    // The token is set during Add, so the first update already finds "play". Switching to Russian
    // adds the second word, and "quit", which has no Russian phrase, adds the question mark. The
    // switch back to English adds nothing while the caption is disabled; enabling it brings
    // "Quit".
    Caption& caption = world.Create("Label").Add<Caption>([](Caption& added) { added.SetToken("play"); });
    translations.SetLanguage("Russian");
    caption.SetToken("quit");
    EXPECT_EQ(translations.Translate("quit", "fallback"), "fallback");
    caption.SetEnabled(false);
    translations.SetLanguage("English");
    EXPECT_EQ(caption.shown, "Play Играть ? ");
    caption.SetEnabled(true);
    EXPECT_EQ(caption.shown, "Play Играть ? Quit ");
}

}  // namespace
}  // namespace tumbleyard
