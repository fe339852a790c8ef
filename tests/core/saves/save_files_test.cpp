/*
 * Writes save files into a temporary folder and reads them back through a newly built
 * SaveLoadService, the serializer alone or the openssl command. The fixture's paths and cipher let
 * a test damage or forge a file and then see whether the next start loads it or falls back. The
 * captured log is shared by all steps of a test, so it is cleared before a step whose messages are
 * counted. The last test skips the files and feeds hand-made streams straight to ReadNrbf.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/saves/nrbf.h"
#include "core/saves/save_load_service.h"
#include "core/saves/session_progress_service.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/services/cipher.h"
#include "platform/services/files.h"

namespace tumbleyard::Core {
namespace {

using namespace std::string_literals;

const std::string kLoadWarning = "Failed to load data!";
// The s suffix keeps the embedded zeros. Core is a separate literal because its C is a hexadecimal
// digit and would be read as part of the escape before it. Later records name this library by its
// id, 2.
const std::string kHeader = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"s + "\x0C\x02\0\0\0\x04"s + "Core";

class SaveFilesTest : public testing::Test {
protected:
    GameData SavePlayedGame() {
        SaveLoadService saves(folder.Path());
        saves.GameData.CoinsCount = 1234;
        saves.GameData.PlinkardData.LevelsCompleted = 7;
        saves.GameData.PlinkardData.Reserved = -3;
        saves.GameData.HailburstData.IsTutorialCompleted = true;
        saves.GameData.HailburstData.LevelsCompleted = 21;
        saves.GameData.SandboxData.LevelsCompleted = 15;
        saves.GameData.InstallDateTime = {638'000'000'000'000'000};
        saves.GameData.IsSecretUnlocked = true;
        saves.GameData.LinkLockSet = {LinkLockType::Zombie, LinkLockType::Tank};
        saves.SaveProgress();
        // Building the service on an empty folder logs two warnings; dropping them lets a test
        // count its own.
        log.warnings.clear();
        return saves.GameData;
    }

    std::optional<GameData> Load() const {
        return SaveLoadSerializer().Load<GameData>(BuildSettings::kEncryptKey, BuildSettings::kEncryptIV, progressPath);
    }
    std::optional<GameData> LoadFrom(const std::string& bytes) const {
        std::filesystem::remove(progressPath);
        std::ofstream(progressPath, std::ios::binary) << bytes;
        return Load();
    }
    // Building the service is itself the start of the game: it reads both files and writes a new
    // one in place of one it cannot load, so this call can change the folder.
    GameData Restart() const { return SaveLoadService(folder.Path()).GameData; }

    LogCapture log;
    TemporaryFolder folder;
    const std::string progressPath = folder.Path() + "/Progress.gd";
    const std::string settingsPath = folder.Path() + "/Setting.gd";
    const Cipher cipher{BuildSettings::kEncryptKey, BuildSettings::kEncryptIV};
};

TEST_F(SaveFilesTest, FirstStartWarnsTwiceAndCreatesBothFiles) {
    const GameData first = Restart();
    EXPECT_EQ(log.warnings, std::vector(2, kLoadWarning));
    EXPECT_EQ(Restart(), first);
    EXPECT_EQ(log.warnings.size(), 2);
}

TEST_F(SaveFilesTest, EveryMemberSurvivesARestart) {
    const GameData saved = SavePlayedGame();
    EXPECT_EQ(Restart(), saved);
}

// The plain text of a file as openssl sees it, with the key and vector written out in hexadecimal.
std::optional<std::string> DecryptWithOpenssl(const std::string& path) {
    // The key and vector are repeated rather than taken from BuildSettings, so a change there
    // makes the test fail instead of following along. A failed command gives no value.
    const std::string plain = path + ".plain";
    const std::string command =
        "openssl enc -d -aes-256-cbc -iv 4B4D50525456585A4B4D50525456585A"
        " -K 4E51535557594C4A4E51535557594C4A4E51535557594C4A4E51535557594C4A -in " +
        path + " -out " + plain;
    if (std::system(command.c_str()) != 0) return std::nullopt;
    return ReadFile(plain);
}

// Pieces of the published layout, written out by hand rather than by the game's own writer.
std::string Int32(uint32_t value) {
    // Lowest byte first: 1234 is 0x4D2 and gives D2 04 00 00. A negative argument wraps, so -3
    // gives FD FF FF FF.
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}
std::string Int64(uint64_t value) {
    return Int32(static_cast<uint32_t>(value)) + Int32(static_cast<uint32_t>(value >> 32));
}
std::string Name(const std::string& text) {
    return static_cast<char>(text.size()) + text;
}
// A class record whose members are all primitive or arrays of them, in library 2.
std::string Class(uint32_t id, const std::string& name, const std::vector<std::pair<std::string, char>>& members) {
    std::string record = "\x05"s + Int32(id) + Name(name) + Int32(static_cast<uint32_t>(members.size()));
    // Names, kinds and type codes form three separate runs, so these loops cannot be merged. A
    // zero kind means primitive, and the closing 2 is the library.
    for (const auto& member : members) record += Name(member.first);
    for (size_t i = 0; i < members.size(); ++i) record += '\0';
    for (const auto& member : members) record += member.second;
    return record + Int32(2);
}

TEST_F(SaveFilesTest, OpensslDecryptsBothFilesToThePublishedLayout) {
    SavePlayedGame();
    SaveLoadService saves(folder.Path());
    saves.SettingsData.IsSound = false;
    saves.SaveSettings();

    constexpr char kBoolean = 1, kInt32 = 8, kDateTime = 13;
    constexpr char kReference = 9, kEnd = 11;
    EXPECT_EQ(
        DecryptWithOpenssl(settingsPath),
        kHeader +
            Class(1, "Core.SettingsData", {{"IsMusic", kBoolean}, {"IsSound", kBoolean}, {"IsVibration", kBoolean}}) +
            "\x01\0\x01"s + kEnd);

    // The root's members: three records of library 2, then a date and a flag, and the locks as an array of Int32.
    std::string root = "\x05"s + Int32(1) + Name("Core.GameData") + Int32(7);
    for (const char* member : {"CoinsCount", "PlinkardData", "HailburstData", "SandboxData", "InstallDateTime",
                               "IsSecretUnlocked", "LinkLockSet"})
        root += Name(member);
    // One kind for each of the seven members: 0 for a primitive, 4 for a class of a library, 7 for
    // an array of primitives. Their details follow in the same order, starting with the type code
    // of CoinsCount.
    root += "\0\x04\x04\x04\0\0\x07"s + kInt32;
    for (const char* record : {"Core.PlinkardData", "Core.HailburstData", "Core.SandboxData"})
        root += Name(record) + Int32(2);
    root += std::string{kDateTime, kBoolean, kInt32} + Int32(2);
    // Their values. The date is a local one: its ticks with 2 in the top two bits.
    const uint64_t date = 638'000'000'000'000'000 | uint64_t{2} << 62;
    // A nested object stands here as a reference. Ids 1 and 2 belong to the root and the library,
    // so the referred records are 3 to 6 and follow in that order.
    root += Int32(1234) + kReference + Int32(3) + kReference + Int32(4) + kReference + Int32(5) + Int64(date) +
            "\x01"s + kReference + Int32(6);

    const std::string referred =
        Class(3, "Core.PlinkardData", {{"LevelsCompleted", kInt32}, {"Reserved", kInt32}}) + Int32(7) + Int32(-3) +
        Class(4, "Core.HailburstData", {{"IsTutorialCompleted", kBoolean}, {"LevelsCompleted", kInt32}}) + "\x01"s +
        Int32(21) + Class(5, "Core.SandboxData", {{"LevelsCompleted", kInt32}}) + Int32(15) + "\x0F"s + Int32(6) +
        Int32(2) + kInt32 + Int32(1) + Int32(17);
    EXPECT_EQ(DecryptWithOpenssl(progressPath), kHeader + root + referred + kEnd);
}

TEST_F(SaveFilesTest, CopiesAreStoredOnlyWhenHandedBackButTheLockSetIsLive) {
    SaveLoadService saves(folder.Path());
    SessionProgressService progress(saves);
    PlinkardData copy = progress.PlinkardData();
    copy.LevelsCompleted = 3;
    // This changes the service's own set in place. The save made by SetCoinsCount on the next line
    // then carries it to the file, while the changed copy stays behind.
    progress.LinkLockSet().insert(LinkLockType::Axe);
    progress.SetCoinsCount(5);

    EXPECT_EQ(Restart().PlinkardData.LevelsCompleted, 0);
    EXPECT_EQ(Restart().LinkLockSet, std::set{LinkLockType::Axe});
    progress.SetPlinkardData(copy);
    EXPECT_EQ(Restart().PlinkardData.LevelsCompleted, 3);
}

TEST_F(SaveFilesTest, AnUnreadableFileIsReplacedAndTheOtherIsKept) {
    const GameData saved = SavePlayedGame();
    const std::string good = *ReadFile(settingsPath);
    const Cipher otherKey(std::string(32, 'A'), BuildSettings::kEncryptIV);

    // In turn: no bytes, three whole cipher blocks of 16 bytes cut from a good file, good text
    // under another key, a well-formed file of the wrong kind, and good text with a mebibyte of
    // zeros after it.
    for (const std::string& bad :
         {""s, good.substr(0, 48), otherKey.Encrypt(cipher.Decrypt(good)), *ReadFile(progressPath),
          cipher.Encrypt(cipher.Decrypt(good) + std::string(1 << 20, '\0'))}) {
        WriteFileSafely(settingsPath, bad);
        log.warnings.clear();
        EXPECT_EQ(Restart(), saved);
        EXPECT_EQ(log.warnings, std::vector{kLoadWarning});
        // The settings were defaults before, and a fixed key and vector encrypt equal text to
        // equal bytes, so the replacement matches the old file exactly.
        EXPECT_EQ(ReadFile(settingsPath), good);
    }
}

TEST_F(SaveFilesTest, AbsentMembersReadAsDefaultsAndWildCountsAreBounded) {
    const NrbfObject plinkard{"Core.PlinkardData", {{"LevelsCompleted", -4}}};
    const NrbfObject sandbox{"Core.SandboxData", {{"LevelsCompleted", INT32_MAX}}};
    // CoinsCount stands last and an unknown member first, so members have to be found by name and
    // not by place. HailburstData is left out altogether.
    const NrbfObject root{
        "Core.GameData",
        {{"FromALaterVersion", true}, {"PlinkardData", plinkard}, {"SandboxData", sandbox}, {"CoinsCount", 9}}};
    WriteFileSafely(progressPath, cipher.Encrypt(WriteNrbf(root, "Core")));

    const GameData loaded = Restart();
    EXPECT_EQ(loaded.CoinsCount, 9);
    EXPECT_EQ(loaded.PlinkardData, PlinkardData());
    EXPECT_EQ(loaded.HailburstData, HailburstData());
    EXPECT_LT(loaded.SandboxData.LevelsCompleted, INT32_MAX);
}

TEST_F(SaveFilesTest, AnUnwritableFolderIsLoggedAndPlayGoesOn) {
    // Permissions do not bind root, but nobody can make a folder inside a file.
    WriteFileSafely(progressPath, "");
    SaveLoadService saves(progressPath + "/data");
    SessionProgressService progress(saves);
    log.errors.clear();

    progress.SetCoinsCount(12);
    EXPECT_EQ(log.errors, std::vector{"Failed to save data!"s});
    EXPECT_EQ(progress.CoinsCount(), 12);
}

TEST_F(SaveFilesTest, AKillWhileSavingLeavesTheOldOrTheNewRecord) {
    GameData expected = SavePlayedGame();
    RandomSource random(1);
    for (int round = 0; round < 60; ++round) {
        // The child reports each count once it is saved, so the file must hold the last one reported or the next.
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveLoadService saves(folder.Path());
            SessionProgressService progress(saves);
            // The count loaded from disk is reported first, and each later one after SetCoinsCount
            // has returned. A kill can therefore fall between a finished save and its report,
            // which puts the file one ahead.
            for (int count = progress.CoinsCount(); write(reports[1], &count, sizeof count) > 0;)
                progress.SetCoinsCount(++count);
            _exit(1);
        }
        // Reads return zero only once no write end is open; with this one left open the draining
        // loop below would never finish.
        close(reports[1]);
        int reported = 0;
        EXPECT_GT(read(reports[0], &reported, sizeof reported), 0);
        usleep(static_cast<useconds_t>(random.Range(0, 5000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &reported, sizeof reported) > 0) continue;
        close(reports[0]);

        const std::optional<GameData> loaded = Load();
        ASSERT_TRUE(loaded);
        // With 1240 as the last report, 1240 and 1241 stay as loaded and compare equal, while 1242
        // is clamped to 1241 and fails below.
        expected.CoinsCount = std::clamp(loaded->CoinsCount, reported, reported + 1);
        ASSERT_EQ(*loaded, expected);
    }

    // The next save sweeps up the drafts that the killed games left.
    SaveLoadService(folder.Path()).SaveProgress();
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"Progress.gd", "Setting.gd"}));
}

TEST_F(SaveFilesTest, TruncatedAndMutatedSavesLoadOrFallBack) {
    SavePlayedGame();
    const std::string file = *ReadFile(progressPath);
    const std::string plain = cipher.Decrypt(file);
    // Each cut is tried twice: on the encrypted file, and on the plain text before encrypting it
    // again, so that the short text gets past the cipher and reaches the parser.
    for (size_t size = 0; size < plain.size(); ++size) {
        EXPECT_FALSE(LoadFrom(file.substr(0, size))) << size;
        EXPECT_FALSE(LoadFrom(cipher.Encrypt(plain.substr(0, size)))) << size;
    }

    RandomSource random(2);
    const auto mutated = [&](std::string bytes) {
        for (int edits = random.Range(1, 4); edits > 0; --edits) {
            const size_t at = random.Index(bytes.size());
            switch (random.Range(0, 4)) {
                case 0: bytes[at] = static_cast<char>(random.Bits()); break;
                // These bytes are 2147483647, lowest first, and turn a count or length they land
                // on into a huge one.
                case 1: bytes.replace(at, 4, "\xFF\xFF\xFF\x7F"); break;
                case 2: bytes.erase(at, random.Index(8)); break;
                default: bytes.insert(at, bytes.substr(random.Index(bytes.size()), random.Index(64)));
            }
        }
        return bytes;
    };
    log.warnings.clear();
    size_t refused = 0;
    constexpr size_t kRounds = 3000;
    for (size_t round = 0; round < kRounds; ++round) {
        refused += LoadFrom(mutated(file)) ? 0 : 1;
        refused += LoadFrom(cipher.Encrypt(mutated(plain))) ? 0 : 1;
    }
    EXPECT_EQ(log.warnings.size(), refused);
    EXPECT_LT(refused, 2 * kRounds) << "some mutations touch only values, and those must load";
}

TEST(NrbfTest, HostileStreamsAreRefusedForTheRightReason) {
    // The record ends just before the value of m, so whatever is appended next becomes that value.
    // Appending another holder nests it.
    const auto holder = [](char id) {  // An object of class A whose one member m is an object too.
        return "\x05"s + id + "\0\0\0\x01"s + "A" + "\x01\0\0\0\x01m\x04\x01"s + "A" + "\x02\0\0\0\x02\0\0\0"s;
    };
    const auto reference = [](char id) { return "\x09"s + id + "\0\0\0"s; };
    std::string nested;
    std::string chained;
    // In the first stream each object lies inside the one before; in the second each refers to the
    // next by id, so depth appears only when references are followed. Both reach 99 levels, and
    // the ids stay within a signed char.
    for (char id = 1; id < 100; ++id) {
        nested += holder(id);
        chained += holder(id) + reference(static_cast<char>(id + 1));
    }

    // The first object refers to itself. The three oversized cases put 2147483647 in an array
    // length, a member count and a name length, and each has its own message.
    const std::pair<std::string, std::string> cases[] = {
        {holder(1) + reference(1), "A reference leads nowhere"},
        {holder(1) + "\x0A" + holder(1) + "\x0A", "An id is defined twice"},
        {nested, "Objects are nested too deeply"},
        {chained, "Objects are nested too deeply"},
        {"\x0F\x01\0\0\0\xFF\xFF\xFF\x7F\x08"s, "An array is longer than the stream"},
        {"\x05\x01\0\0\0\x01Z\xFF\xFF\xFF\x7F"s, "An object has too many members"},
        {"\x05\x01\0\0\0\xFF\xFF\xFF\xFF\x07"s, "The stream ends too soon"},
        {"\x15"s, "Unknown record type"},
    };
    for (const auto& [body, reason] : cases) {
        try {
            ReadNrbf(kHeader + body + "\x0B");
            ADD_FAILURE() << "accepted, though: " << reason;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), reason);
        }
    }
}

}  // namespace
}  // namespace tumbleyard::Core
