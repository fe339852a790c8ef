#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tumbleyard::Playtest {

// A script, or the tool's command line, makes no sense.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The finite number that is all of `text`.
std::optional<float> ParseNumber(std::string_view text);

// The words of one line of a script, taken from the left. Whatever is not there as asked for throws a ParseError that
// says what was expected.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return _next == _words.size(); }
    bool NextIsQuoted() const { return !AtEnd() && _words[_next].quoted; }

    // Takes the next word only if it is this one.
    bool Take(std::string_view keyword);
    std::string Word(std::string_view expected);
    std::string Quoted();
    // A quoted text, or else the words up to the next of `keywords`, since names may have spaces in them.
    std::string Name(std::string_view expected, std::initializer_list<std::string_view> keywords = {});
    float Number(std::string_view expected);
    float Seconds();
    int Integer(std::string_view expected, int low, int high);
    void End() const;

    [[noreturn]] void Fail(std::string_view expected) const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    bool NextIs(std::string_view keyword) const;
    float NumberWithin(std::string_view expected, float low, float high, bool whole);

    std::vector<Token> _words;
    size_t _next = 0;
};

}  // namespace tumbleyard::Playtest
