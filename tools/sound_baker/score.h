#pragma once

#include <string>
#include <vector>

#include "sound_baker/words.h"

namespace tumbleyard::SoundBaker {

// The musical part of a recipe: a tempo, a chord progression and tracks written bar by bar.
class Score {
public:
    void SetTempo(float beatsPerMinute, Options& options);
    void AddChords(Words words);
    void AddTrack(size_t instrument, Options& options, Words words);

    double Seconds() const { return static_cast<double>(BarCount()) * _barSeconds; }
    std::vector<Note> Notes() const;

private:
    // Semitones above C: the root, the third, the fifth and perhaps the seventh.
    using Chord = std::vector<int>;
    struct Step {
        enum class Kind { Rest, Tie, Notes, ChordDegree, WholeChord };
        Kind kind = Kind::Rest;
        std::vector<int> semitones;
        int degree = 1;
        float volume = 1;
    };
    struct BarRange {
        size_t first;
        size_t count;
    };
    struct Track {
        size_t instrument;
        std::vector<std::vector<Step>> bars;
        std::vector<BarRange> ranges;
        float volume;
        int octave;
        int shift;
    };

    std::vector<std::vector<std::string>> ReadBars(Words words) const;
    Step ReadStep(std::string word) const;
    size_t BarCount() const;
    double StepTime(size_t bar, size_t step, size_t stepCount) const;
    std::vector<int> Semitones(const Step& step, int octave, size_t bar, double placeInBar) const;
    void WriteOut(const Track& track, BarRange range, std::vector<Note>& notes) const;

    double _barSeconds = 0;
    size_t _beatsPerBar = 4;
    float _swing = 0;
    std::vector<std::vector<Chord>> _chordBars;
    std::vector<Track> _tracks;
};

}  // namespace tumbleyard::SoundBaker
