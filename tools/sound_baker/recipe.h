#pragma once

#include <string>
#include <vector>

// Turns the text recipes described in docs/sound.md into audio files.
namespace tumbleyard::SoundBaker {

constexpr int kSampleRate = 32000;
using Samples = std::vector<float>;

// Values that a layer passes through at even intervals of its length.
struct Glide {
    std::vector<float> points;
    // The points are multiples of the played note's frequency.
    bool followsNote = false;

    explicit operator bool() const { return !points.empty(); }
};

// A regular swing of pitch or volume.
struct Wobble {
    float rate = 0;
    float depth = 0;
};

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise, Wind, Hiss, Crackle };

// One oscillator with its envelope and filters.
struct Layer {
    Wave wave = Wave::Sine;
    Glide pitch;
    Glide volume{{1}};
    float attack = 0.002f;
    float hold = 0;
    float decay = 0;
    bool holdsForNote = false;
    // Sounds steadily for the whole of a loop and joins up with itself.
    bool isDrone = false;
    Wobble vibrato;
    Wobble tremolo;
    float rough = 0;
    float fmRatio = 0;
    float fmDepth = 0;
    float drive = 0;
    Glide lowpass;
    Glide highpass;
    Glide lowFormant;
    Glide highFormant;
};

// Layers that sound together. A layer written on its own is an instrument without a name.
struct Instrument {
    std::string name;
    std::vector<Layer> layers;
};

// One sounding of an instrument.
struct Note {
    size_t instrument = 0;
    float frequency = 440;
    // Multiplies every pitch, also those that do not follow the note.
    float transposition = 1;
    double start = 0;
    float length = 0;
    float volume = 1;
};

// Everything a recipe asks for, with its score written out as notes.
struct Recipe {
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    // Zero for a sound that ends.
    double loopSeconds = 0;
    bool isMusic = false;
    float levelDecibels = 0;
    std::vector<std::string> soxEffects;
};

}  // namespace tumbleyard::SoundBaker
