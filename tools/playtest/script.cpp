/*
 * Turns script text into a list of commands, each a closure that later drives a Player. Everything
 * is parsed before the list is returned, so a mistake on the last line is reported before the
 * first command runs. ScriptReader feeds each line to a ScriptLine, and the Parse functions take
 * its words from left to right, so the order of their calls is the grammar. What they read is
 * copied into the closures, because the ScriptLine is gone when those run. Bad text throws a
 * ParseError while reading; a condition or object that lets the script down throws a Failure while
 * running.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/services/files.h"
#include "playtest/monkey.h"
#include "playtest/player.h"
#include "playtest/script_line.h"

namespace tumbleyard::Playtest {
namespace {

using Action = std::function<void(Player&)>;
using Condition = std::function<bool(Player&)>;

// Spaces go first, so "640, 360" reads as "640,360". A second comma stays in the part for y, which
// ParseNumber then refuses. Null means "not a point", which lets ParseTarget fall back to a path.
std::optional<Vec2> ParsePoint(std::string text) {
    std::erase(text, ' ');
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = ParseNumber(text.substr(comma + 1));
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// The forms are tried from the most marked to the least: quoted is a label, @ a world point, two
// numbers a pixel, and anything else a path. A bad point after @ is an error and not a path. The
// name stops at "over" and "finger", so an unquoted path cannot hold either as a separate word.
Target ParseTarget(ScriptLine& line) {
    if (line.NextIsQuoted()) return Target::Label{line.Quoted()};
    const std::string name = line.Name("a target", {"over", "finger"});
    if (name.starts_with('@')) {
        const auto point = ParsePoint(name.substr(1));
        if (!point) throw ParseError(fmt::format("expected @X,Y, found \"{}\"", name));
        return Target::WorldPoint{*point};
    }
    const auto pixel = ParsePoint(name);
    return pixel ? Target(Target::Pixel{*pixel}) : Target(name);
}

int ParseFinger(ScriptLine& line) {
    // The range is checked here, so a finger beyond the last one stops the script before it runs.
    // Without the keyword it is finger 0.
    constexpr int kLast = Input::kMaxFingers - 1;
    return line.Take("finger") ? line.Integer(fmt::format("a finger from 0 to {}", kLast), 0, kLast) : 0;
}

std::function<bool(float, float)> ParseComparison(ScriptLine& line) {
    if (line.Take("==")) return std::equal_to<>();
    if (line.Take(">=")) return std::greater_equal<>();
    if (line.Take("<=")) return std::less_equal<>();
    line.Fail("==, >= or <=");
}

Condition ParseCount(ScriptLine& line) {
    const std::string component = line.Word("a component class");
    const auto compare = ParseComparison(line);
    // Both an int and a float hold this limit exactly, so the conversions in Integer cannot
    // overflow.
    constexpr int kLargest = 1'000'000'000;
    const int number = line.Integer("a count", 0, kLargest);
    return [=](Player& player) { return compare(static_cast<float>(player.Count(component)), number); };
}

// One world coordinate of an active object, against a number.
Condition ParseCoordinate(ScriptLine& line, bool vertical) {
    // The path ends at a comparison that stands as a word of its own. "x Door >= 3" works, but "x
    // Door>=3" is all path and then fails for want of a comparison.
    const std::string path = line.Name("a path", {"==", ">=", "<="});
    const auto compare = ParseComparison(line);
    const float number = line.Number("a coordinate");
    return [=](Player& player) {
        const Object* object = player.Find(path);
        // Absence is a Failure and not false, so "not" cannot turn a missing object into a
        // condition that holds.
        if (!object) throw Failure("there is no active object at " + path);
        const Vec2 position = object->Position();
        return compare(vertical ? position.y : position.x, number);
    };
}

// A source counts as muted by its own switch or by that of its group. A missing object and one
// without a source end in the same Failure.
bool IsMuted(const Player& player, const std::string& path) {
    const Object* object = player.Find(path);
    const auto* source = object ? object->Find<AudioSource>() : nullptr;
    if (!source) throw Failure("there is no audio source at " + path);
    return source->IsMuted() || player.Service<Audio>().IsMuted(source->Group());
}

// Capture initialisers run while parsing, so the words are taken now and only the test is left for
// later. "not" wraps the whole condition after it, and may be repeated. Names stop at "within", so
// that "until not shown Hub/Door within 5" leaves the limit for ParseUntil.
Condition ParseCondition(ScriptLine& line) {
    if (line.Take("not")) return [inner = ParseCondition(line)](Player& player) { return !inner(player); };
    if (line.Take("scene")) {
        return [name = line.Name("a scene", {"within"})](Player& player) { return player.IsInScene(name); };
    }
    if (line.Take("text")) return [text = line.Quoted()](Player& player) { return player.SeesText(text); };
    if (line.Take("shown")) {
        return [path = line.Name("a path", {"within"})](Player& player) { return player.Sees(path); };
    }
    if (line.Take("muted")) {
        return [path = line.Name("a path", {"within"})](Player& player) { return IsMuted(player, path); };
    }
    if (line.Take("count")) return ParseCount(line);
    if (line.Take("x")) return ParseCoordinate(line, false);
    if (line.Take("y")) return ParseCoordinate(line, true);
    line.Fail("scene, text, shown, muted, count, x, y or not");
}

Action ParseUntil(ScriptLine& line) {
    const Condition condition = ParseCondition(line);
    const float limit = line.Take("within") ? line.Seconds() : Player::kPatience;
    // The outer closure owns copies of the condition and limit. The inner one may hold references,
    // as it is used only during the WaitUntil call.
    return [=](Player& player) {
        if (!player.WaitUntil([&] { return condition(player); }, limit)) {
            throw Failure(fmt::format("still not so after {} s", limit));
        }
    };
}

// Tests once and does not wait. A "within" after the condition is left over, and so refused at the
// end of the line.
Action ParseExpect(ScriptLine& line) {
    return [condition = ParseCondition(line)](Player& player) {
        if (!condition(player)) throw Failure("it is not so");
    };
}

Action ParsePress(ScriptLine& line) {
    // Read in a statement of its own, since the order in which a capture list initialises its
    // members is unspecified and the finger must be read after the target.
    const Target target = ParseTarget(line);
    return [target, finger = ParseFinger(line)](Player& player) { player.Press(target, finger); };
}

Action ParseMove(ScriptLine& line) {
    const Target target = ParseTarget(line);
    // "over" must come before "finger": in "move @3,4 finger 1 over 2" the "over" is left over and
    // refused.
    const float seconds = line.Take("over") ? line.Seconds() : 0;
    return [target, seconds, finger = ParseFinger(line)](Player& player) { player.Move(target, seconds, finger); };
}

Action ParseKey(ScriptLine& line) {
    const std::string name = line.Word("a key");
    // Looked up while parsing, so an unknown key is reported with its line before the script
    // starts.
    const auto key = KeyNamed(name);
    if (!key) throw ParseError(fmt::format("there is no key \"{}\"", name));
    if (line.Take("down")) return [key](Player& player) { player.PressKey(*key); };
    if (line.Take("up")) return [key](Player& player) { player.ReleaseKey(*key); };
    line.Fail("down or up");
}

// The first word picks the command. Names read here without keywords take all the unquoted words
// that are left, so a scene or file name may have spaces without quotes.
Action ParseAction(ScriptLine& line) {
    if (line.Take("scene")) return [name = line.Name("a scene")](Player& player) { player.LoadScene(name); };
    if (line.Take("wait")) return [seconds = line.Seconds()](Player& player) { player.Wait(seconds); };
    if (line.Take("until")) return ParseUntil(line);
    if (line.Take("expect")) return ParseExpect(line);
    if (line.Take("tap")) return [target = ParseTarget(line)](Player& player) { player.Tap(target); };
    if (line.Take("press")) return ParsePress(line);
    if (line.Take("move")) return ParseMove(line);
    if (line.Take("release")) return [finger = ParseFinger(line)](Player& player) { player.Release(finger); };
    if (line.Take("key")) return ParseKey(line);
    if (line.Take("wheel")) return [notches = line.Number("a number")](Player& player) { player.TurnWheel(notches); };
    if (line.Take("monkey")) return [seconds = line.Seconds()](Player& player) { PlayAtRandom(player, seconds); };
    if (line.Take("restart")) return [](Player& player) { player.Restart(); };
    if (line.Take("shot")) return [file = line.Name("a file")](Player& player) { player.Shot(file); };
    if (line.Take("dump")) return [file = line.Name("a file")](Player& player) { player.Dump(file); };
    if (line.Take("measure")) return [](Player& player) { player.Measure(); };
    line.Fail("a command");
}

// Gathers the commands of a script and of those it includes.
class ScriptReader {
public:
    void Read(const std::string& path) {
        const auto text = ReadFile(path);
        if (!text) throw ParseError("cannot read " + path);
        // The canonical form makes different spellings of one path compare equal. Only files still
        // being read are in the list, so a script may be included twice in a row but not from
        // within itself, directly or through another.
        const auto file = std::filesystem::weakly_canonical(path);
        if (std::ranges::count(_openFiles, file) > 0) throw ParseError(path + " includes itself");
        _openFiles.push_back(file);
        Parse(*text, path);
        _openFiles.pop_back();
    }

    void Parse(std::string_view text, const std::string& path) {
        for (int number = 1; !text.empty(); ++number) {
            const std::string_view line = text.substr(0, text.find('\n'));
            // The last line may lack its newline, hence the min: for "b" alone, size + 1 is 2 but
            // only 1 character can go.
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            try {
                ParseLine(line, path, number);
            } catch (const ParseError& error) {
                // An error in an included script passes through here once per level, giving
                // "main.txt:3: sub.txt:7: expected ...".
                throw ParseError(fmt::format("{}:{}: {}", path, number, error.what()));
            }
        }
    }

    std::vector<Command> commands;

private:
    void ParseLine(std::string_view text, const std::string& path, int number) {
        ScriptLine line(text);
        if (line.AtEnd()) return;
        if (line.Take("include")) {
            // Relative to the folder of the including script: "sub.txt" in "scripts/main.txt" is
            // "scripts/sub.txt". An absolute path replaces the folder.
            Read(std::filesystem::path(path).parent_path() / line.Name("a file"));
        } else {
            commands.push_back({fmt::format("{}:{}: {}", path, number, text), ParseAction(line)});
        }
        // Refuses leftover words. The command is already in the list by then, but the exception
        // discards the whole reader.
        line.End();
    }

    std::vector<std::filesystem::path> _openFiles;
};

}  // namespace

std::vector<Command> ReadScript(const std::string& path) {
    ScriptReader reader;
    reader.Read(path);
    // The move must be spelled out, as a member of a local variable is not moved from implicitly.
    return std::move(reader.commands);
}

// The path is not opened: it names the origin in messages and gives the folder for includes.
std::vector<Command> ParseScript(std::string_view text, const std::string& path) {
    ScriptReader reader;
    reader.Parse(text, path);
    return std::move(reader.commands);
}

}  // namespace tumbleyard::Playtest
