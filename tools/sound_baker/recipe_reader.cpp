/*
 * Parses recipe text into instruments, notes and settings. Read splits a text into statements and
 * chooses a reader by the first word of each; repeated calls add to the same recipe, so
 * instruments can come from an earlier file. Sounds become notes straight away, while chords and
 * tracks gather in the score until Finish writes them out. Order matters in the text: an
 * instrument must come before its use, a tempo before chords and tracks, and a loop length before
 * drones.
 */
#include "sound_baker/recipe_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tumbleyard::SoundBaker {
namespace {

constexpr float kLongestSeconds = 30;

struct Statement {
    int line;
    std::vector<std::string> words;
};

// A comment starts with a word that starts with '#', and a line that starts with '|' goes on with the one before.
std::vector<Statement> SplitStatements(const std::string& text) {
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        bool isFirst = true;
        for (std::string word; words >> word && word[0] != '#'; isFirst = false) {
            // The '|' stays in the words, because the score splits bars at it. Only the start of a
            // word is tested for '#', so a chord such as F#m is no comment.
            if (isFirst && (word[0] != '|' || statements.empty())) statements.push_back({number});
            statements.back().words.push_back(word);
        }
    }
    return statements;
}

void RequireWords(Words words, size_t count, const std::string& form) {
    // Needs at least one word to point at. SplitStatements makes no empty statement, and
    // ReadStatement asks for two words before it passes on the rest.
    if (words.size() < count) Reject(form, words.back());
}

Wave ReadWave(const std::string& word) {
    static const std::map<std::string, Wave> kWaves = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"pulse", Wave::Pulse}, {"saw", Wave::Saw},           {"noise", Wave::Noise},
        {"wind", Wave::Wind},   {"hiss", Wave::Hiss},         {"crackle", Wave::Crackle}};
    if (!kWaves.contains(word)) Reject("a wave, an instrument or a statement", word);
    return kWaves.at(word);
}

// Adds to both formants for each vowel, so the two glides keep the same number of points: "a>o"
// gives 800>520 and 1250>880.
void ReadVowels(const std::string& text, Layer& layer) {
    static const std::map<std::string, std::pair<float, float>> kFormants = {
        {"a", {800, 1250}}, {"e", {530, 1900}}, {"i", {320, 2400}}, {"o", {520, 880}}, {"u", {340, 740}}};
    for (const std::string& vowel : Split(text, '>')) {
        if (!kFormants.contains(vowel)) Reject("one of the vowels a e i o u", vowel);
        layer.lowFormant.points.push_back(kFormants.at(vowel).first);
        layer.highFormant.points.push_back(kFormants.at(vowel).second);
    }
}

Wobble TakeWobble(Options& options, const std::string& name) {
    const auto text = options.Take(name);
    // Without the option, rate and depth both stay zero.
    if (!text) return {};
    const auto numbers = ReadNumbers(*text, {6, 0.5f});
    return {numbers[0], numbers[1]};
}

}  // namespace

void RecipeReader::Read(const std::string& text, const std::string& fileName) {
    _fileName = fileName;
    for (const Statement& statement : SplitStatements(text)) {
        try {
            ReadStatement(statement.words);
        } catch (const std::invalid_argument& mistake) {
            // Only here are file and line known, so the readers below throw a plain
            // invalid_argument. For a continued statement, the line is the one it began on.
            throw std::runtime_error(fmt::format("{}:{}: {}", fileName, statement.line, mistake.what()));
        }
    }
}

// Works on a copy, so the reader itself gains no notes. Tracks are written out this late because a
// chord or track further down can still lengthen the piece, and with it the tracks that play
// throughout. For music, the score's length replaces any `loop` value.
Recipe RecipeReader::Finish() const {
    Recipe recipe = _recipe;
    for (const Note& note : _score.Notes()) recipe.notes.push_back(note);
    if (recipe.notes.empty()) throw std::runtime_error(_fileName + ": the recipe makes no sound");
    if (recipe.isMusic) recipe.loopSeconds = _score.Seconds();
    return recipe;
}

void RecipeReader::ReadStatement(Words words) {
    const std::string& keyword = words[0];
    RequireWords(words, 2, "a statement with its values");
    if (keyword == "music" || keyword == "tempo") {
        Options options(words.subspan(2));
        _score.SetTempo(ReadNumber(words[1], 30, 600), options);
        options.Finish();
        // `tempo` sets up the same score as `music`, but then the loop length is not taken from
        // the score and the sound is mastered as an effect.
        _recipe.isMusic = keyword == "music";
    } else if (keyword == "loop" || keyword == "level") {
        if (words.size() > 2) Reject("one number", words[2]);
        if (keyword == "loop") _recipe.loopSeconds = ReadNumber(words[1], 0.05f, kLongestSeconds);
        if (keyword == "level") _recipe.levelDecibels = ReadNumber(words[1], -40, 6);
    } else if (keyword == "fx") {
        // The words go to sox as they stand, and several fx statements form one chain in the order
        // written.
        _recipe.soxEffects.insert(_recipe.soxEffects.end(), words.begin() + 1, words.end());
    } else if (keyword == "chords") {
        _score.AddChords(words.subspan(1));
    } else if (keyword == "play") {
        ReadTrack(words.subspan(1));
    } else if (keyword == "instrument") {
        ReadInstrumentLayer(words.subspan(1));
    } else {
        ReadSound(words);
    }
}

void RecipeReader::ReadInstrumentLayer(Words words) {
    RequireWords(words, 4, "instrument NAME WAVE PITCH SECONDS");
    // Repeating a name adds another layer to the same instrument.
    if (!FindInstrument(words[0])) _recipe.instruments.push_back({words[0]});
    Options options(words.subspan(4));
    _recipe.instruments[*FindInstrument(words[0])].layers.push_back(ReadLayer(words.subspan(1), options));
    options.Finish();
}

void RecipeReader::ReadTrack(Words words) {
    const auto instrument = FindInstrument(words[0]);
    if (!instrument) Reject("an instrument", words[0]);
    // Only a "|" that stands alone as a word ends the options. It is handed on with the bars.
    const auto firstBar = std::find(words.begin(), words.end(), "|");
    Options options({words.begin() + 1, firstBar});
    _score.AddTrack(*instrument, options, {firstBar, words.end()});
    options.Finish();
}

void RecipeReader::ReadSound(Words words) {
    RequireWords(words, 3, "WAVE PITCH SECONDS");
    Options options(words.subspan(3));
    // Provisionally the index that a nameless instrument will get when it is added below; a known
    // name replaces it.
    Note note{.instrument = _recipe.instruments.size(), .start = options.TakeNumber("at", 0, 0, kLongestSeconds)};
    // For a known instrument, the second and third words are the note's pitch and length. For a
    // wave they describe a new layer, and the note keeps its default frequency and length.
    if (const auto instrument = FindInstrument(words[0])) {
        note.instrument = *instrument;
        note.frequency = ReadFrequency(words[1]);
        note.length = ReadNumber(words[2], 0, kLongestSeconds);
        note.volume = options.TakeNumber("vol", 1, 0, 10);
    } else {
        _recipe.instruments.push_back({.layers = {ReadLayer(words, options)}});
    }
    // With repeat=3:0.2:12:0.5, notes start 0, 0.2 and 0.4 seconds after the first, at 1, 2 and 4
    // times the pitch and at 1, 0.5 and 0.25 times the volume. A fraction in the count is dropped.
    const auto repeat = ReadNumbers(options.Take("repeat").value_or(""), {1, 0.1f, 0, 1});
    if (repeat[0] < 1 || repeat[1] < 0 || repeat[0] * repeat[1] > kLongestSeconds)
        throw std::invalid_argument("expected repeat=COUNT:GAP:SEMITONES:VOLUME, over at most 30 seconds");
    options.Finish();

    for (int i = 0; i < static_cast<int>(repeat[0]); ++i) {
        _recipe.notes.push_back(note);
        note.start += repeat[1];
        note.transposition *= std::exp2(repeat[2] / 12);
        note.volume *= repeat[3];
    }
}

Layer RecipeReader::ReadLayer(Words words, Options& options) const {
    // The word "loop" in place of the seconds makes a drone, which has no attack, hold or decay to
    // read.
    Layer layer{.wave = ReadWave(words[0]), .pitch = ReadFrequencyGlide(words[1]), .isDrone = words[2] == "loop"};
    if (layer.isDrone) {
        if (_recipe.loopSeconds == 0) throw std::invalid_argument("`loop SECONDS` must come first");
    } else {
        layer.decay = ReadNumber(words[2], 0.002f, kLongestSeconds);
        layer.attack = options.TakeNumber("attack", layer.attack, 0, kLongestSeconds);
        const std::string hold = options.Take("hold").value_or("0");
        // "note" leaves the holding time to the length of each note; otherwise the value is a
        // number of seconds.
        layer.holdsForNote = hold == "note";
        if (!layer.holdsForNote) layer.hold = ReadNumber(hold, 0, kLongestSeconds);
    }
    if (const auto volume = options.Take("vol")) {
        // Clears the default point of 1, or else "0.2>1" would glide from 1 to 0.2 and back.
        layer.volume = {};
        for (const std::string& point : Split(*volume, '>')) layer.volume.points.push_back(ReadNumber(point, 0, 10));
        if (!layer.volume) Reject("a volume", *volume);
    }
    layer.vibrato = TakeWobble(options, "vibrato");
    layer.tremolo = TakeWobble(options, "tremolo");
    layer.rough = options.TakeNumber("rough", 0, 0, 24);
    layer.drive = options.TakeNumber("drive", 0, 0, 50);
    if (const auto fm = options.Take("fm")) {
        const auto numbers = ReadNumbers(*fm, {1, 1});
        layer.fmRatio = numbers[0];
        layer.fmDepth = numbers[1];
    }
    if (const auto cutoff = options.Take("lowpass")) layer.lowpass = ReadFrequencyGlide(*cutoff);
    if (const auto cutoff = options.Take("highpass")) layer.highpass = ReadFrequencyGlide(*cutoff);
    ReadVowels(options.Take("vowel").value_or(""), layer);
    return layer;
}

// Nameless instruments have an empty name, which no word from a statement can match.
std::optional<size_t> RecipeReader::FindInstrument(const std::string& name) const {
    const auto found = std::ranges::find(_recipe.instruments, name, &Instrument::name);
    if (found == _recipe.instruments.end()) return std::nullopt;
    return found - _recipe.instruments.begin();
}

}  // namespace tumbleyard::SoundBaker
