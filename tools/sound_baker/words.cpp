/*
 * Turns the words of a recipe into numbers, pitches, glides and options, throwing
 * std::invalid_argument through Reject when the text doesn't fit. The pitch readers build on each
 * other, from letter to semitone to hertz. Options splits its words up front, hands the values out
 * through Take and, after the last Take, reports leftovers in Finish.
 */
#include "sound_baker/words.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace tumbleyard::SoundBaker {

void Reject(const std::string& expected, const std::string& found) {
    throw std::invalid_argument(fmt::format("expected {}, found '{}'", expected, found));
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

float ReadNumber(const std::string& text, float low, float high) {
    float number = 0;
    const char* end = text.data() + text.size();
    // from_chars doesn't accept a leading plus, so it is skipped.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, number);
    // The end check refuses trailing text, as in `12x`, and the negated range test also refuses
    // NaN.
    if (result.ec != std::errc() || result.ptr != end || !(number >= low && number <= high))
        Reject(fmt::format("a number from {} to {}", low, high), text);
    return number;
}

std::vector<float> ReadNumbers(const std::string& text, std::vector<float> defaults) {
    const auto pieces = Split(text, ':');
    if (pieces.size() > defaults.size()) Reject(fmt::format("at most {} numbers", defaults.size()), text);
    for (size_t i = 0; i < pieces.size(); ++i) defaults[i] = ReadNumber(pieces[i], -48, 1000);
    return defaults;
}

std::optional<int> TakePitchClass(std::string& text) {
    // The spaces stand for the black keys, so the position is the semitone: F is 5 and B is 11.
    const size_t natural = std::string_view("C D EF G A B").find(text[0]);
    if (natural == std::string_view::npos) return std::nullopt;
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

int ReadSemitone(const std::string& text) {
    std::string octave = text;
    const auto pitchClass = TakePitchClass(octave);
    if (!pitchClass || octave.size() != 1 || !std::isdigit(octave[0])) Reject("a note such as C4, F#5 or Bb2", text);
    // F#5 is 6 + 60 = 66. Cb4 gives -1 + 48 = 47, the same as B3.
    return *pitchClass + 12 * (octave[0] - '0');
}

float FrequencyOf(int semitone) {
    constexpr int kA4 = 57;
    return 440 * std::exp2(static_cast<float>(semitone - kA4) / 12);
}

float ReadFrequency(const std::string& text) {
    return std::isupper(text[0]) ? FrequencyOf(ReadSemitone(text)) : ReadNumber(text, 1, 15000);
}

Glide ReadFrequencyGlide(const std::string& text) {
    Glide glide{.followsNote = text.starts_with('x')};
    for (const std::string& point : Split(text, '>')) {
        // The start of the text decides for all points, so `x1>C4` is refused.
        if (point.starts_with('x') != glide.followsNote) Reject("only frequencies or only multiples", text);
        glide.points.push_back(glide.followsNote ? ReadNumber(point.substr(1), 0.1f, 100) : ReadFrequency(point));
    }
    if (!glide) Reject("a pitch", text);
    return glide;
}

Options::Options(Words words) {
    for (const std::string& word : words) {
        const auto halves = Split(word, '=');
        // Split drops empty pieces, so `name=` is refused as well as `a=b=c`.
        if (halves.size() != 2) Reject("name=value", word);
        if (!_values.emplace(halves[0], halves[1]).second) Reject("each option once", word);
    }
}

std::optional<std::string> Options::Take(const std::string& name) {
    // Noted even when the option is absent, so that Finish can list the names asked for.
    // Extracting the entry leaves behind just what nothing has taken.
    _known += ' ' + name;
    auto entry = _values.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

float Options::TakeNumber(const std::string& name, float fallback, float low, float high) {
    const auto text = Take(name);
    return text ? ReadNumber(*text, low, high) : fallback;
}

void Options::Finish() const {
    if (!_values.empty()) Reject("one of the options" + _known, _values.begin()->first);
}

}  // namespace tumbleyard::SoundBaker
