/*
 * Plays a script of commands and reports how it went: figures as JSON on `out`, complaints on
 * `err`, and an exit code. Arguments and script are read completely before a Player exists, so a
 * ParseError in either ends the run with code 2 and no figures. Run then carries out the commands
 * in order, and counts a thrown exception or an error in the captured log as a failure. Its
 * _origin names the step under way, so it may change only after the log has been checked for the
 * step before.
 */
#include "playtest/tool.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>

#include "platform/base/log.h"
#include "platform/desktop/user_environment.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/script_line.h"

namespace tumbleyard::Playtest {
namespace {

constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kNotUnderstood = 2;

constexpr const char* kUsage = "usage: playtest [--data DIR] [--seed N] [--size WxH] [--watch] SCRIPT";

struct Request {
    PlayerOptions options;
    std::string script;
};

template <class Integer>
Integer ParseInteger(std::string_view text) {
    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // is refused, as are empty and out-of-range numbers.
    if (error != std::errc() || end != text.data() + text.size()) throw ParseError(kUsage);
    return number;
}

void ParseSize(std::string_view text, PlayerOptions& options) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw ParseError(kUsage);
    options.width = ParseInteger<int>(text.substr(0, cross));
    options.height = ParseInteger<int>(text.substr(cross + 1));
    if (options.width <= 0 || options.height <= 0) throw ParseError(kUsage);
}

Request ParseArguments(std::span<const std::string> arguments) {
    Request request;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        // Moves the loop's own iterator on to the option's value, so that the loop does not take
        // the value for another argument. An option at the very end has none and is refused.
        const auto value = [&]() -> const std::string& {
            if (++argument == arguments.end()) throw ParseError(kUsage);
            return *argument;
        };
        if (*argument == "--data") {
            request.options.dataFolder = value();
        } else if (*argument == "--seed") {
            request.options.seed = ParseInteger<uint64_t>(value());
        } else if (*argument == "--size") {
            ParseSize(value(), request.options);
        } else if (*argument == "--watch") {
            request.options.watch = true;
        } else if (request.script.empty() && !argument->starts_with("--")) {
            // A lone "-" gets here too, and makes ReadCommands read the script from `in`. A second
            // script name falls through to the usage error.
            request.script = *argument;
        } else {
            throw ParseError(kUsage);
        }
    }
    if (request.script.empty()) throw ParseError(kUsage);
    request.options.systemLanguage = UserLanguage();
    return request;
}

std::vector<Command> ReadCommands(const std::string& script, std::istream& in) {
    if (script != "-") return ReadScript(script);
    return ParseScript(std::string(std::istreambuf_iterator<char>(in), {}), "<stdin>");
}

// Runs commands, and keeps track of where things went wrong.
class Run {
public:
    explicit Run(std::ostream& err) : _err(&err) {}

    void Play(const PlayerOptions& options, const std::vector<Command>& commands) {
        try {
            Player player(options);
            // Follow catches what a command throws, so the figures are still read after a script
            // that failed halfway.
            Follow(player, commands);
            _figures = player.ReadFigures();
            // The player is destroyed at the end of this block, so errors logged while it shuts
            // down carry this origin.
            _origin = "while quitting";
        } catch (const std::exception& error) {
            Fail(error.what());
        }
        NoteFirstError();
        // Counted only now, to include errors logged during the player's destruction.
        _figures.errors = static_cast<int>(_log.errors.size());
        if (!_firstError.empty()) *_err << _firstError << '\n';
    }

    bool Passed() const { return !_failed && _log.errors.empty(); }
    const Figures& Result() const { return _figures; }

private:
    void Follow(Player& player, const std::vector<Command>& commands) {
        try {
            for (const Command& command : commands) {
                // Errors logged so far belong to the previous command, or to the start, so they
                // are noted before _origin changes.
                NoteFirstError();
                _origin = command.origin;
                command.run(player);
            }
        } catch (const std::exception& error) {
            Fail(error.what());
        }
        NoteFirstError();
    }

    void Fail(const char* reason) {
        *_err << _origin << ": " << reason << '\n';
        _failed = true;
    }

    void NoteFirstError() {
        if (_firstError.empty() && !_log.errors.empty()) _firstError = _origin + ": the game logged: " + _log.errors[0];
    }

    std::ostream* _err;
    LogCapture _log{LogCapture::Echo::On};
    std::string _origin = "while starting";
    std::string _firstError;
    bool _failed = false;
    Figures _figures;
};

}  // namespace

int RunTool(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    Request request;
    std::vector<Command> commands;
    try {
        request = ParseArguments(arguments);
        commands = ReadCommands(request.script, in);
    } catch (const ParseError& error) {
        err << error.what() << '\n';
        return kNotUnderstood;
    }

    Run run(err);
    run.Play(request.options, commands);
    out << run.Result().Json() << std::endl;
    return run.Passed() ? kPassed : kFailed;
}

}  // namespace tumbleyard::Playtest
