/*
 * Runs a synthesized sound through sox effects and sets its final level. Samples travel to sox and
 * back through temporary files of raw floats named after the scratch path, so two runs at the same
 * time must not share one. Sounds that end get room for their echoes and are trimmed afterwards;
 * loops are processed with a lead-in and cut back to their exact length. Loudness is measured only
 * then, because the effects change it.
 */
#include "sound_baker/mastering.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>

#include "sound_baker/synthesizer.h"

namespace tumbleyard::SoundBaker {
namespace {

constexpr float kPeakDecibels = -1.5f;
// Effects are measured over their loudest moment, music over its whole length.
constexpr float kEffectDecibels = -13;
constexpr float kMusicDecibels = -25;
constexpr double kMomentSeconds = 0.1;
constexpr double kLongestEchoSeconds = 3;

using Arguments = std::vector<std::string>;

float Amplitude(float decibels) {
    return std::pow(10.f, decibels / 20);
}

// Throws on silence, and on no samples at all, so callers can divide by the result.
float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("the sound is silent");
    return peak;
}

// Root mean square of the loudest window of `length` samples, from a running sum of squares. A
// shorter sound is still divided by the full length: 1600 samples at 0.5 in a window of 3200 give
// sqrt(400 / 3200), about 0.35.
float LoudestStretch(const Samples& samples, size_t length) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= length) energy -= samples[i - length] * samples[i - length];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(length)));
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

// Has sox read the samples and write `output` in the given format.
void RunSox(const Samples& samples, const Arguments& format, const std::string& output, const Arguments& effects) {
    const std::string input = output + ".in";
    const auto bytes = std::as_bytes(std::span(samples));
    // The temporary stream closes at the end of this condition, which flushes the samples before
    // sox opens the file.
    if (!std::ofstream(input, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)))
        throw std::runtime_error("cannot write " + input);

    const std::string rate = std::to_string(kSampleRate);
    // Raw floats carry no header, so sox has to be told their rate and channel count.
    Arguments arguments = {"sox", "-V1", "-R", "-D", "-t", "f32", "-r", rate, "-c", "1", input, "-r", rate, "-c", "1"};
    for (const Arguments& more : {format, {output}, effects})
        arguments.insert(arguments.end(), more.begin(), more.end());
    std::vector<char*> argv;
    // These pointers lead into `arguments`, which must not change until sox has been started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t process = 0;
    // Stays -1 if sox cannot be started, so that case fails below too, after the input file is
    // gone.
    int status = -1;
    if (posix_spawnp(&process, "sox", nullptr, nullptr, argv.data(), environ) == 0) waitpid(process, &status, 0);
    std::filesystem::remove(input);
    if (status != 0) throw std::runtime_error("sox failed");
}

Samples WithEffects(const Samples& dry, Arguments effects, const std::string& scratch) {
    // Rumble below hearing only uses up headroom.
    effects.insert(effects.end(), {"highpass", "30"});
    const std::string output = scratch + ".wet";
    RunSox(dry, {"-t", "f32"}, output, effects);
    Samples wet(std::filesystem::file_size(output) / sizeof(float));
    const auto bytes = std::as_writable_bytes(std::span(wet));
    std::ifstream(output, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    std::filesystem::remove(output);
    return wet;
}

Samples EndingSound(Samples dry, const Arguments& effects, const std::string& scratch) {
    // Silence for the last echoes to ring out in.
    dry.resize(dry.size() + SampleCount(kLongestEchoSeconds));
    Samples wet = WithEffects(dry, effects, scratch);
    // About 0.002 of the peak. The peak itself lies above this, so the trimming stops before `wet`
    // is empty.
    const float inaudible = Peak(wet) * Amplitude(-54);
    while (std::abs(wet.back()) < inaudible) wet.pop_back();
    return wet;
}

// The effects first hear the end of the loop, so that its echoes are there at the start.
Samples LoopingSound(const Samples& dry, const Arguments& effects, const std::string& scratch) {
    const size_t length = dry.size();
    const size_t leadIn = SampleCount(kLongestEchoSeconds);
    Samples laps(leadIn + length);
    // Puts dry[0] exactly at laps[leadIn], also when the loop is shorter than the lead-in. With
    // length 5 and leadIn 12, the laps start at dry[3] and index 12 is dry[0]. Adding length first
    // keeps the unsigned subtraction from wrapping.
    for (size_t i = 0; i < laps.size(); ++i) laps[i] = dry[(i + length - leadIn % length) % length];
    Samples wet = WithEffects(laps, effects, scratch);
    if (wet.size() < laps.size()) throw std::runtime_error("the effects of a loop must not shorten it");

    // An effect that drifts, such as chorus, ends elsewhere than it began: ease into what led to the start.
    const size_t blend = SampleCount(0.02);
    // The weight of the original sample falls from 1 at the start of the blend to almost 0 at the
    // last sample, which nearly equals the one just before the loop's start.
    for (size_t back = 1; back <= blend; ++back) {
        float& sample = wet[leadIn + length - back];
        sample = std::lerp(wet[leadIn - back], sample, static_cast<float>(back) / static_cast<float>(blend));
    }
    const auto loop = std::span(wet).subspan(leadIn, length);
    return {loop.begin(), loop.end()};
}

}  // namespace

Samples Master(Samples dry, const Recipe& recipe, const std::string& scratch) {
    // sox clips between effects, so leave it room.
    Amplify(dry, 0.25f / Peak(dry));
    Samples wet = recipe.loopSeconds > 0 ? LoopingSound(dry, recipe.soxEffects, scratch)
                                         : EndingSound(std::move(dry), recipe.soxEffects, scratch);

    const float toLoudness = recipe.isMusic
                                 ? Amplitude(kMusicDecibels) / LoudestStretch(wet, wet.size())
                                 : Amplitude(kEffectDecibels) / LoudestStretch(wet, SampleCount(kMomentSeconds));
    const float toPeak = Amplitude(kPeakDecibels) / Peak(wet);
    // The recipe's level applies after the cap at the peak, so that it also quietens a sound that
    // the cap held back. With toLoudness 4, toPeak 2 and a level that halves, the gain is 1, not
    // 2. The outer min keeps a raised level under the peak.
    Amplify(wet, std::min(toPeak, std::min(toLoudness, toPeak) * Amplitude(recipe.levelDecibels)));
    return wet;
}

void WriteWave(const Samples& samples, const std::string& path) {
    RunSox(samples, {"-t", "wav", "-e", "signed", "-b", "16"}, path, {});
}

}  // namespace tumbleyard::SoundBaker
