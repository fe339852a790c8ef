#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound_baker/recipe.h"

// The values that recipes are written in. Each reader throws when the text is not what it expects.
namespace tumbleyard::SoundBaker {

using Words = std::span<const std::string>;

[[noreturn]] void Reject(const std::string& expected, const std::string& found);

// The pieces between separators, without empty ones.
std::vector<std::string> Split(const std::string& text, char separator);

float ReadNumber(const std::string& text, float low, float high);
// Numbers joined by colons; those left out at the end keep their defaults.
std::vector<float> ReadNumbers(const std::string& text, std::vector<float> defaults);
// Takes a letter and its sharp or flat off the front of `text`, as semitones above C.
std::optional<int> TakePitchClass(std::string& text);
// A note such as `F#4`, in semitones above C0.
int ReadSemitone(const std::string& text);
float FrequencyOf(int semitone);
// Hertz, or a note.
float ReadFrequency(const std::string& text);
// `800>200`, `C4>G4` or `x1>x2`.
Glide ReadFrequencyGlide(const std::string& text);

// The `name=value` words of one line.
class Options {
public:
    explicit Options(Words words);

    std::optional<std::string> Take(const std::string& name);
    float TakeNumber(const std::string& name, float fallback, float low, float high);
    // Throws when an option was given that nothing took.
    void Finish() const;

private:
    std::map<std::string, std::string> _values;
    std::string _known;
};

}  // namespace tumbleyard::SoundBaker
