/*
 * Splits one line into words up front, then hands them out from the left through the cursor _next.
 * Take leaves the cursor alone when the word differs, while the other readers either consume what
 * they asked for or throw. Since the cursor still stands on the offending word at that moment,
 * Fail can quote it.
 */
#include "playtest/script_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tumbleyard::Playtest {
namespace {

// The carriage return is here because scripts are split at '\n' alone, which leaves one at the end
// of each line of a CRLF file.
constexpr std::string_view kSpaces = " \t\r";

// Takes a quoted text off the front of `rest`.
std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    // Starts at 1, past the opening quote that the caller has seen.
    for (size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        // After a backslash, n becomes a newline and any other character stands for itself, so \"
        // does not close the text.
        const bool isEscape = rest[at] == '\\' && at + 1 < rest.size();
        if (isEscape) ++at;
        text += isEscape && rest[at] == 'n' ? '\n' : rest[at];
    }
    throw ParseError("the closing quote is missing");
}

}  // namespace

std::optional<float> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Demanding that all the text is used refuses "12px", and the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

ScriptLine::ScriptLine(std::string_view text) {
    while (true) {
        text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
        if (text.empty() || text.front() == '#') return;
        if (text.front() == '"') {
            _words.push_back({TakeQuoted(text), true});
            continue;
        }
        // A '#' ends a word even without a space before it, so a name containing one must be
        // quoted. A quote opens a text only at the start of a word.
        const size_t length = std::min({text.find_first_of(kSpaces), text.find('#'), text.size()});
        _words.push_back({std::string(text.substr(0, length))});
        text.remove_prefix(length);
    }
}

bool ScriptLine::NextIs(std::string_view keyword) const {
    // A quoted word is never a keyword, which lets quotes protect a name such as "within".
    return !AtEnd() && !NextIsQuoted() && _words[_next].text == keyword;
}

bool ScriptLine::Take(std::string_view keyword) {
    if (!NextIs(keyword)) return false;
    ++_next;
    return true;
}

std::string ScriptLine::Word(std::string_view expected) {
    if (AtEnd()) Fail(expected);
    return _words[_next++].text;
}

std::string ScriptLine::Quoted() {
    constexpr std::string_view kExpected = "a text in double quotes";
    if (!NextIsQuoted()) Fail(kExpected);
    return Word(kExpected);
}

std::string ScriptLine::Name(std::string_view expected, std::initializer_list<std::string_view> keywords) {
    if (NextIsQuoted()) return Quoted();
    const auto nextIsPart = [&] {
        return !AtEnd() && !NextIsQuoted() && std::ranges::none_of(keywords, [&](auto word) { return NextIs(word); });
    };
    if (!nextIsPart()) Fail(expected);
    // Words are joined by single spaces, however many the line had. With the keyword "within",
    // "Main  Menu within 5" gives "Main Menu" and leaves "within" next.
    std::string name = Word(expected);
    while (nextIsPart()) name += " " + Word(expected);
    return name;
}

float ScriptLine::NumberWithin(std::string_view expected, float low, float high, bool whole) {
    const auto number = AtEnd() ? std::nullopt : ParseNumber(_words[_next].text);
    // Both bounds are allowed. For whole numbers 2.0 passes and 2.5 does not. The cursor moves
    // only after this check, so that Fail names the bad word.
    if (!number || *number < low || *number > high || (whole && *number != std::trunc(*number))) Fail(expected);
    ++_next;
    return *number;
}

float ScriptLine::Number(std::string_view expected) {
    return NumberWithin(expected, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), false);
}

float ScriptLine::Seconds() {
    constexpr float kLongest = 1e6f;
    return NumberWithin("a number of seconds", 0, kLongest, false);
}

int ScriptLine::Integer(std::string_view expected, int low, int high) {
    // Value and bounds pass through float, which holds each whole number exactly only up to
    // 16,777,216.
    return static_cast<int>(NumberWithin(expected, static_cast<float>(low), static_cast<float>(high), true));
}

void ScriptLine::End() const {
    if (!AtEnd()) Fail("the end of the line");
}

void ScriptLine::Fail(std::string_view expected) const {
    throw ParseError(fmt::format("expected {}, found {}", expected,
                                 AtEnd() ? "the end of the line" : "\"" + _words[_next].text + "\""));
}

}  // namespace tumbleyard::Playtest
