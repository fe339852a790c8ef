/*
 * Renders a recipe's notes into one buffer. Synthesize walks the notes, and for a combination of
 * instrument, pitch, transposition and length it hasn't met yet, it runs one Voice per layer and
 * keeps their sum for reuse. A Voice makes a source from a pitch curve, shapes it with drive and
 * filters, evens out its strength, then applies volume, envelope and tremolo. A drone lasts
 * exactly one loop, with its cycles rounded to whole numbers; other sounds may ring past the end
 * and are folded back.
 */
#include "sound_baker/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <tuple>

namespace tumbleyard::SoundBaker {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHighestFrequency = kSampleRate * 0.45f;

enum class Pass { Low, Band, High };

// Rounds off the jump in a saw or a square, which would otherwise fold back as out-of-tune whistles.
float RoundedJump(float phase, float step) {
    // `step` is the part of a cycle that one sample covers, so just the samples next to the jump
    // change. With step 0.1 and phase 0.05 the plain saw gives -0.9 and the correction -0.25,
    // leaving -0.65; right at the jump both sides meet at 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    phase -= std::floor(phase);
    return 2 * phase - 1 - RoundedJump(phase, step);
}

float Oscillate(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Triangle: return std::asin(std::sin(kTurn * phase));
        // Two shifted saws differ by a constant between their jumps: -1 or 1 here. The pulse below
        // is -0.4 for four fifths of a cycle and 1.6 for the rest, so its mean stays zero.
        case Wave::Square: return Saw(phase, step) - Saw(phase + 0.5f, step);
        case Wave::Pulse: return Saw(phase, step) - Saw(phase + 0.2f, step);
        case Wave::Saw: return Saw(phase, step);
        default: return std::sin(kTurn * phase);
    }
}

// Gives every layer the same strength, so that `vol` means the same whatever the wave and the filters.
void Equalize(Samples& samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    // Silence has nothing to scale and would divide by zero. Otherwise the mean square becomes
    // 0.5, that of a full sine: a square at 1 and -1 is scaled by about 0.71.
    if (energy == 0) return;
    const auto gain = static_cast<float>(std::sqrt(0.5 * static_cast<double>(samples.size()) / energy));
    for (float& sample : samples) sample *= gain;
}

// Renders one layer for one note.
class Voice {
public:
    // With holdsForNote, attack and hold together last as long as the note, and the decay follows:
    // a note of 0.5 s with an attack of 0.1 s holds for 0.4 s. An attack longer than the note
    // still runs in full.
    Voice(const Layer& layer, const Note& note, size_t loopSamples, unsigned seed)
        : _layer(layer),
          _note(note),
          _hold(layer.holdsForNote ? std::max(0.f, note.length - layer.attack) : layer.hold),
          _count(layer.isDrone ? loopSamples : SampleCount(layer.attack + _hold + layer.decay)),
          _random(seed) {}

    Samples Render() {
        Samples samples = Source();
        if (_layer.drive > 0) {
            Equalize(samples);
            for (float& sample : samples) sample = std::tanh(sample * _layer.drive);
        }
        if (_layer.lowFormant) {
            // Both bands filter the same source, so the high one is taken before `samples` is
            // overwritten. The condition tests lowFormant alone: a layer that sets it needs points
            // in highFormant too.
            const Samples high = Filtered(samples, Pass::Band, Frequencies(_layer.highFormant), 7);
            samples = Filtered(samples, Pass::Band, Frequencies(_layer.lowFormant), 5);
            for (size_t i = 0; i < _count; ++i) samples[i] += high[i];
        }
        if (_layer.lowpass) samples = Filtered(samples, Pass::Low, Frequencies(_layer.lowpass), 0.9f);
        if (_layer.highpass) samples = Filtered(samples, Pass::High, Frequencies(_layer.highpass), 0.7f);
        // Comes before the envelope, or a sound that fades early would be boosted to make up for
        // it.
        Equalize(samples);
        for (size_t i = 0; i < _count; ++i) {
            const float dip = _layer.tremolo.depth * (1 - Swing(_layer.tremolo, i)) / 2;
            samples[i] *= Envelope(i) * Along(_layer.volume.points, i) * (1 - dip);
        }
        return samples;
    }

private:
    float Seconds() const { return static_cast<float>(_count) / kSampleRate; }
    float Progress(size_t i) const { return static_cast<float>(i) / static_cast<float>(_count); }
    float Draw() { return static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()) * 2 - 1; }

    // Spreads the points evenly over the voice. `points` must not be empty; a single point holds
    // throughout, as the upper index is clamped to the last one.
    float Along(const std::vector<float>& points, size_t i) const {
        const float place = Progress(i) * static_cast<float>(points.size() - 1);
        const auto index = static_cast<size_t>(place);
        return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - std::floor(place));
    }

    float Envelope(size_t i) const {
        if (_layer.isDrone) return 1;
        const float time = static_cast<float>(i) / kSampleRate;
        if (time < _layer.attack) return time / _layer.attack;
        // Exceeds 1 during the hold, hence the clamp, then falls towards 0. The cube makes the
        // decay drop fast and tail off slowly: halfway through, 0.125 is left.
        const float left = std::min(1.f, 1 - (time - _layer.attack - _hold) / _layer.decay);
        return left * left * left;
    }

    float Swing(Wobble wobble, size_t i) const {
        if (wobble.depth == 0) return 0;
        const float cycles = wobble.rate * Seconds();
        // In a drone 2.4 cycles become 2, so the wobble is back where it began when the loop
        // repeats.
        return std::sin(kTurn * Progress(i) * (_layer.isDrone ? std::round(cycles) : cycles));
    }

    // Glides move evenly in octaves, as the ear hears them.
    Samples Frequencies(const Glide& glide) const {
        std::vector<float> octaves;
        // The logarithm needs points, transposition and note frequency above zero. A glide from
        // 200 to 800 passes 400 halfway, not 500.
        for (const float point : glide.points)
            octaves.push_back(std::log2(point * _note.transposition * (glide.followsNote ? _note.frequency : 1)));
        Samples frequencies(_count);
        for (size_t i = 0; i < _count; ++i) frequencies[i] = std::min(std::exp2(Along(octaves, i)), kHighestFrequency);
        return frequencies;
    }

    Samples Pitches() {
        constexpr float kWandersPerSecond = 60;
        std::vector<float> wander(2 + static_cast<size_t>(Seconds() * kWandersPerSecond));
        for (float& point : wander) point = Draw() * _layer.rough;
        Samples pitches = Frequencies(_layer.pitch);
        for (size_t i = 0; i < _count; ++i) {
            const float semitones = Swing(_layer.vibrato, i) * _layer.vibrato.depth + Along(wander, i);
            pitches[i] = std::min(pitches[i] * std::exp2(semitones / 12), kHighestFrequency);
        }
        return pitches;
    }

    Samples Source() {
        const Samples pitches = Pitches();
        switch (_layer.wave) {
            case Wave::Noise: return Filtered(WhiteNoise(pitches), Pass::Low, pitches, 0.8f);
            case Wave::Wind: return Filtered(WhiteNoise(pitches), Pass::Band, pitches, 3);
            case Wave::Hiss: return Filtered(WhiteNoise(pitches), Pass::High, pitches, 0.7f);
            case Wave::Crackle: return Filtered(Ticks(), Pass::Band, pitches, 4);
            default: return Tone(pitches);
        }
    }

    // A low filter lets little through, so it is fed more: a sweep then changes colour and not loudness.
    Samples WhiteNoise(const Samples& cutoffs) {
        Samples samples(_count);
        for (size_t i = 0; i < _count; ++i)
            samples[i] = Draw() / (_layer.wave == Wave::Hiss ? 1 : std::sqrt(cutoffs[i]));
        return samples;
    }

    Samples Ticks() {
        constexpr unsigned kTicksPerSecond = 140;
        Samples samples(_count);
        for (float& sample : samples) sample = _random() % kSampleRate < kTicksPerSecond ? Draw() : 0;
        return samples;
    }

    Samples Tone(const Samples& pitches) const {
        // A drone is retuned by a hair, to a whole number of cycles.
        double cycles = 0;
        for (const float pitch : pitches) cycles += pitch / kSampleRate;
        // Scales the phase to end on a whole cycle: if the pitches add up to 1000.4 cycles, a
        // wanted ratio of 2 becomes 2001 / 1000.4, which makes 2001 cycles.
        const auto ratio = [&](double wanted) {
            return _layer.isDrone ? std::round(cycles * wanted) / cycles : wanted;
        };
        const double carrier = ratio(1);
        const double modulator = ratio(_layer.fmRatio);
        const auto fraction = [](double phase) { return static_cast<float>(phase - std::floor(phase)); };

        Samples samples(_count);
        double phase = 0;
        for (size_t i = 0; i < _count; ++i) {
            const float step = pitches[i] / kSampleRate;
            // Divided by kTurn because the depth is in radians while phases count turns. The
            // envelope fades the bend too, so the tone grows plainer as it decays.
            const float bend = std::sin(kTurn * fraction(phase * modulator)) * _layer.fmDepth * Envelope(i) / kTurn;
            samples[i] = Oscillate(_layer.wave, fraction(phase * carrier) + bend, step);
            phase += step;
        }
        return samples;
    }

    // A state-variable filter, which stays stable while its cut-off sweeps.
    Samples Filtered(const Samples& input, Pass pass, const Samples& cutoffs, float resonance) const {
        Samples output(_count);
        float bandState = 0;
        float lowState = 0;
        // A drone goes round twice, so that the filter meets the start in the state the end left it in.
        for (int lap = 0; lap < (_layer.isDrone ? 2 : 1); ++lap) {
            for (size_t i = 0; i < _count; ++i) {
                const float g = std::tan(kTurn / 2 * cutoffs[i] / kSampleRate);
                const float damping = 1 / resonance + g;
                const float high = (input[i] - damping * bandState - lowState) / (1 + g * damping);
                const float band = g * high + bandState;
                const float low = g * band + lowState;
                bandState = g * high + band;
                lowState = g * band + low;
                // The second lap of a drone overwrites the first, which just settles the states.
                output[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
            }
        }
        return output;
    }

    const Layer& _layer;
    const Note& _note;
    float _hold;
    // Initialized from `_hold`, so it must stay declared after it.
    size_t _count;
    std::mt19937 _random;
};

void Mix(Samples& into, const Samples& samples, size_t start, float volume) {
    into.resize(std::max(into.size(), start + samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) into[start + i] += samples[i] * volume;
}

}  // namespace

size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

Samples Synthesize(const Recipe& recipe) {
    const size_t loopSamples = SampleCount(recipe.loopSeconds);
    // Volume isn't part of the key because Mix applies it later. Lengths are compared in samples,
    // so those that round alike share a sound.
    std::map<std::tuple<size_t, float, float, size_t>, Samples> rendered;
    Samples mix(loopSamples);
    unsigned seed = 0;
    for (const Note& note : recipe.notes) {
        Samples& sound = rendered[{note.instrument, note.frequency, note.transposition, SampleCount(note.length)}];
        if (sound.empty()) {
            for (const Layer& layer : recipe.instruments[note.instrument].layers)
                Mix(sound, Voice(layer, note, loopSamples, ++seed).Render(), 0, 1);
        }
        Mix(mix, sound, SampleCount(note.start), note.volume);
    }
    if (loopSamples > 0) {
        // Wraps as often as needed: in a loop of 1000 samples, sample 2300 is added to sample 300.
        // Without a loop the mix keeps its full length.
        for (size_t i = loopSamples; i < mix.size(); ++i) mix[i % loopSamples] += mix[i];
        mix.resize(loopSamples);
    }
    return mix;
}

}  // namespace tumbleyard::SoundBaker
