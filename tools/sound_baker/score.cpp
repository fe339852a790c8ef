/*
 * Turns chords and step patterns into notes with times, frequencies and volumes. SetTempo must
 * come first, because bars are checked against the beats, and chords must come before a track that
 * follows them. AddChords and AddTrack only store what they read; Notes then lays each track over
 * its bar ranges, or over the whole piece if it has none. Notes come out track by track, not
 * sorted by time.
 */
#include "sound_baker/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tumbleyard::SoundBaker {
namespace {

// A beat divides into halves, thirds and their halves; any other count of steps in a bar is a miscount.
constexpr size_t kFinestStepsPerBeat = 24;
constexpr float kOffbeatVolume = 0.85f;
constexpr float kGapBetweenNotes = 0.1f;

std::vector<int> ReadChord(const std::string& word) {
    static const std::map<std::string, std::vector<int>> kKinds = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};
    std::string kind = word;
    // Takes the root off the front of `kind`, so that only the chord's kind is left to look up.
    // With A as 9, Am7 becomes 9, 12, 16, 19; tones may pass 11, and FoldAround brings them back.
    const auto root = TakePitchClass(kind);
    if (!root || !kKinds.contains(kind)) Reject("a chord such as C, F#m, G7, Am7, Fmaj7, Bdim or Dsus", word);
    std::vector<int> chord = kKinds.at(kind);
    for (int& semitone : chord) semitone += *root;
    return chord;
}

// Keeps a tone between the G below the octave's C and the F sharp above it, so that chords do not leap.
int FoldAround(int octave, int semitone) {
    // In octave 4, semitone 6 gives 54, but 7 gives 43 and 9 gives 45.
    return 12 * octave + (semitone + 5) % 12 - 5;
}

}  // namespace

void Score::SetTempo(float beatsPerMinute, Options& options) {
    // Zero means that no tempo is set yet; ReadBars relies on this too.
    if (_barSeconds > 0) throw std::invalid_argument("the tempo is already set");
    _beatsPerBar = static_cast<size_t>(options.TakeNumber("beats", 4, 1, 12));
    _swing = options.TakeNumber("swing", 0, 0, 0.5f);
    // At 120 beats per minute, a bar of 4 beats lasts 2 seconds.
    _barSeconds = 60.0 / beatsPerMinute * static_cast<double>(_beatsPerBar);
}

void Score::AddChords(Words words) {
    for (const auto& bar : ReadBars(words)) {
        auto& chords = _chordBars.emplace_back();
        for (const std::string& word : bar) chords.push_back(ReadChord(word));
    }
}

void Score::AddTrack(size_t instrument, Options& options, Words words) {
    Track track{.instrument = instrument,
                .volume = options.TakeNumber("vol", 1, 0, 10),
                .octave = static_cast<int>(options.TakeNumber("octave", 4, 1, 7)),
                .shift = static_cast<int>(options.TakeNumber("shift", 0, -36, 36))};
    for (const auto& bar : ReadBars(words)) {
        auto& steps = track.bars.emplace_back();
        for (const std::string& word : bar) steps.push_back(ReadStep(word));
    }
    for (const std::string& range : Split(options.Take("bars").value_or(""), ',')) {
        const auto ends = Split(range, '-');
        if (ends.empty() || ends.size() > 2) Reject("bars such as 1-8", range);
        const float first = ReadNumber(ends.front(), 1, 128);
        const float last = ReadNumber(ends.back(), first, 128);
        // Bars count from 1 in the text and from 0 here: "5-8" becomes first 4, count 4. A single
        // "5" is both ends at once and becomes first 4, count 1.
        track.ranges.push_back({static_cast<size_t>(first) - 1, static_cast<size_t>(last - first) + 1});
    }
    _tracks.push_back(std::move(track));
}

std::vector<std::vector<std::string>> Score::ReadBars(Words words) const {
    if (_barSeconds == 0) throw std::invalid_argument("`music` or `tempo` must come first");
    std::vector<std::vector<std::string>> bars;
    // Joined and split again, so a '|' separates bars whether or not it touches a step. The empty
    // pieces around outer bar lines are skipped.
    for (const std::string& bar : Split(fmt::format("{}", fmt::join(words, " ")), '|')) {
        auto steps = Split(bar, ' ');
        if (steps.empty()) continue;
        // Four beats allow 96 finest steps: 12 or 16 steps divide them evenly, 5 do not.
        if (_beatsPerBar * kFinestStepsPerBeat % steps.size() != 0)
            Reject(fmt::format("a bar that divides into {} beats, not {} steps", _beatsPerBar, steps.size()), bar);
        bars.push_back(std::move(steps));
    }
    if (bars.empty()) Reject("at least one bar", "");
    return bars;
}

Score::Step Score::ReadStep(std::string word) const {
    if (word == ".") return {};
    if (word == "-") return {.kind = Step::Kind::Tie};

    Step step{.kind = Step::Kind::Notes};
    // The accent comes off first, so that "x!", "c?" and "5!" are recognised below. A mark on its
    // own is left to be read as a note.
    if (word.size() > 1 && (word.ends_with('!') || word.ends_with('?'))) {
        step.volume = word.ends_with('!') ? 1.4f : 0.5f;
        word.pop_back();
    }
    if (word == "x") word = "C4";
    if (word == "c" || (word.size() == 1 && std::string_view("13578").find(word) != std::string_view::npos)) {
        // Semitones later takes the bar number modulo the count of chord bars, which must not be
        // zero then.
        if (_chordBars.empty()) throw std::invalid_argument("`chords` must come before a track that follows them");
        step.kind = word == "c" ? Step::Kind::WholeChord : Step::Kind::ChordDegree;
        // Has a meaning only for a ChordDegree; a WholeChord does not read it.
        step.degree = word[0] - '0';
    } else {
        for (const std::string& note : Split(word, '+')) step.semitones.push_back(ReadSemitone(note));
    }
    return step;
}

// The piece lasts as long as its chords, its longest pattern without ranges or its last range,
// whichever ends latest. "5-8" ends at 4 + 4 = 8.
size_t Score::BarCount() const {
    size_t count = _chordBars.size();
    for (const Track& track : _tracks) {
        if (track.ranges.empty()) count = std::max(count, track.bars.size());
        for (const BarRange& range : track.ranges) count = std::max(count, range.first + range.count);
    }
    return count;
}

double Score::StepTime(size_t bar, size_t step, size_t stepCount) const {
    // Step 1 of 8 in 4 beats lies at beat 0.5, and a swing of 0.5 moves it to 0.75. A step equal
    // to stepCount gives the start of the next bar, which WriteOut needs for the length of the
    // last step.
    const double beats = static_cast<double>(step * _beatsPerBar) / static_cast<double>(stepCount);
    // Swing pushes the middle of each beat later and leaves its ends alone.
    const double swung = beats + _swing * std::abs(beats - std::round(beats));
    return (static_cast<double>(bar) + swung / static_cast<double>(_beatsPerBar)) * _barSeconds;
}

std::vector<int> Score::Semitones(const Step& step, int octave, size_t bar, double placeInBar) const {
    // A rest has no semitones, so it yields no notes.
    if (step.kind == Step::Kind::Notes || step.kind == Step::Kind::Rest) return step.semitones;

    const auto& chords = _chordBars[bar % _chordBars.size()];
    // The bar is shared evenly among its chords, so placeInBar must stay below 1: with two chords,
    // the second takes over at 0.5.
    Chord chord = chords[static_cast<size_t>(placeInBar * static_cast<double>(chords.size()))];
    if (step.kind == Step::Kind::WholeChord) {
        for (int& semitone : chord) semitone = FoldAround(octave, semitone);
        return chord;
    }
    // Degrees 1, 3, 5, 7 and 8 become tones 0 to 4. A tone that the chord lacks gives the octave
    // above the root: 8 in any chord, 7 in a triad. Only the root is folded, so the others rise
    // from it.
    const auto tone = static_cast<size_t>(step.degree / 2);
    return {FoldAround(octave, chord[0]) + (tone < chord.size() ? chord[tone] - chord[0] : 12)};
}

void Score::WriteOut(const Track& track, BarRange range, std::vector<Note>& notes) const {
    // Index of the first note of the latest step that was not a tie. A tie at the start of a
    // range, or after a rest, finds nothing from here on to lengthen.
    size_t firstSounding = notes.size();
    for (size_t bar = range.first; bar < range.first + range.count; ++bar) {
        // The pattern starts afresh with the range, while Semitones picks chords by the bar's
        // place in the piece.
        const auto& steps = track.bars[(bar - range.first) % track.bars.size()];
        for (size_t i = 0; i < steps.size(); ++i) {
            const double start = StepTime(bar, i, steps.size());
            const auto length = static_cast<float>(StepTime(bar, i + 1, steps.size()) - start);
            if (steps[i].kind == Step::Kind::Tie) {
                // Adds the whole step, since the gap was already taken off the first: two equal
                // steps tied last 1.9 steps.
                for (Note& note : std::span(notes).subspan(firstSounding)) note.length += length;
                continue;
            }
            firstSounding = notes.size();
            // The nudge keeps rounding from putting a step that starts with a chord into the chord
            // before.
            const double placeInBar = (static_cast<double>(i) + 0.01) / static_cast<double>(steps.size());
            const auto semitones = Semitones(steps[i], track.octave, bar, placeInBar);
            // True on the beat: with 4 beats and 8 steps, even steps get full volume and odd ones
            // the offbeat volume.
            const float stress = i * _beatsPerBar % steps.size() == 0 ? 1 : kOffbeatVolume;
            for (const int semitone : semitones) {
                // Keeps the sum of the squared volumes the same for any chord size; each of four
                // notes gets half.
                const float share = 1 / std::sqrt(static_cast<float>(semitones.size()));
                notes.push_back({.instrument = track.instrument,
                                 .frequency = FrequencyOf(semitone + track.shift),
                                 .start = start,
                                 .length = length * (1 - kGapBetweenNotes),
                                 .volume = track.volume * steps[i].volume * stress * share});
            }
        }
    }
}

std::vector<Note> Score::Notes() const {
    std::vector<Note> notes;
    for (const Track& track : _tracks) {
        if (track.ranges.empty()) WriteOut(track, {0, BarCount()}, notes);
        for (const BarRange& range : track.ranges) WriteOut(track, range, notes);
    }
    return notes;
}

}  // namespace tumbleyard::SoundBaker
