/*
 * Plays waves through OpenAL on a fixed pool of sources, one per voice. Start finds or loads the
 * buffer for the wave's path, picks a voice by what is sounding, and hands out a new id; Adjust
 * and Stop look that id up and do nothing once the voice has been reused. OpenAL calls act on the
 * process's current context, so whatever touches the sources selects its own context first.
 * Buffers are kept by path until the output is destroyed.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/audio/wave_file.h"
#include "platform/base/log.h"

namespace tumbleyard {
namespace {

// More copies of one sound than this only add up to a louder, muddier one.
constexpr int kMostVoicesPerSound = 5;

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Apply(ALuint source, const AudioOutput::Mix& mix) {
    alSourcef(source, AL_GAIN, mix.volume);
    alSourcef(source, AL_PITCH, mix.pitch);
    alSourcei(source, AL_LOOPING, mix.loops);
    // A unit vector in front of the listener: pan 0.3 gives about (0.3, 0, -0.95). Pan has to stay
    // within -1 and 1 for the root to be real.
    alSource3f(source, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
}

// The sound libraries print a line for every device that they try in vain. OpenAL's own log setting lets that through.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int errorStream = std::getenv("ALSOFT_LOGLEVEL") ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (errorStream < 0) return alcOpenDevice(nullptr);
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    // Puts the saved stream back, whether or not the redirection above took place.
    dup2(errorStream, STDERR_FILENO);
    close(errorStream);
    return device;
}

}  // namespace

// An open OpenAL device with its context.
struct AudioOutput::Device {
    Device(ALCdevice* opened, const ALCint* attributes)
        : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {}
    ~Device() {
        // The context is released before it is destroyed, and destroyed before its device is
        // closed, because OpenAL does not close a device that still has contexts.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // OpenAL has one current context for the whole process.
    void Select() const {
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
    }

    ALCdevice* handle;
    ALCcontext* context;
};

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto device = std::make_unique<Device>(OpenDefaultDeviceQuietly(), attributes);
    if (device->context) return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
    Log::Info("No audio device; playing on in silence");
    return nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenMemory() {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kRenderRate, 0};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    if (!device->context) throw std::runtime_error("OpenAL cannot render into memory");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
    _device->Select();
    // Positions serve for panning alone, so distance must not change the loudness.
    alDistanceModel(AL_NONE);
    const ALint bestResampler = alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1;
    for (Voice& voice : _voices) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_SOURCE_RESAMPLER_SOFT, bestResampler);
    }
}

AudioOutput::~AudioOutput() {
    _device->Select();
    // Sources go first, as a buffer still attached to one cannot be deleted. An entry of 0, left
    // by a failed load, is ignored by OpenAL.
    for (const Voice& voice : _voices) alDeleteSources(1, &voice.source);
    for (const auto& [path, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

AudioOutput::VoiceId AudioOutput::Start(const WaveFile& wave, float fromSeconds, const Mix& mix) {
    _device->Select();
    // Needed before choosing, since ChooseVoice counts the copies of a sound by their buffer.
    const ALuint buffer = BufferOf(wave);
    Voice* voice = ChooseVoice(buffer);
    if (!voice) return 0;

    *voice = {voice->source, buffer, ++_lastId, mix};
    // The chosen voice may still be sounding, and OpenAL does not let a playing source change its
    // buffer.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(voice->source, mix);
    alSourcef(voice->source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(voice->source);
    return voice->id;
}

void AudioOutput::Adjust(VoiceId id, const Mix& mix) {
    Voice* voice = Find(id);
    // Audio calls this every frame for a playback that holds a voice, so an unchanged mix costs no
    // OpenAL calls.
    if (!voice || voice->mix == mix) return;
    _device->Select();
    voice->mix = mix;
    Apply(voice->source, mix);
}

void AudioOutput::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    _device->Select();
    voice->id = 0;
    alSourceStop(voice->source);
}

std::vector<float> AudioOutput::Render(float seconds) {
    // Half a second is 22050 frames, and so 44100 floats.
    const auto count = static_cast<ALCsizei>(std::lround(seconds * kRenderRate));
    std::vector<float> samples(2 * static_cast<size_t>(count));
    alcRenderSamplesSOFT(_device->handle, samples.data(), count);
    return samples;
}

unsigned AudioOutput::BufferOf(const WaveFile& wave) {
    if (const auto known = _buffers.find(wave.Path()); known != _buffers.end()) return known->second;

    // Entered before reading, so that a file that fails is reported once and is silent from then on.
    ALuint& buffer = _buffers[wave.Path()];
    try {
        // This throws before a buffer is made, so the entry stays 0, OpenAL's empty buffer, which
        // plays nothing.
        const std::vector<int16_t> samples = wave.ReadSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                     wave.SampleRate());
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
    }
    return buffer;
}

// Ids only grow, so the lowest is the oldest. Vital voices count as copies, but are not taken
// while they sound.
AudioOutput::Voice* AudioOutput::ChooseVoice(unsigned buffer) {
    Voice* idle = nullptr;
    Voice* oldest = nullptr;
    Voice* oldestCopy = nullptr;
    int copies = 0;
    for (Voice& voice : _voices) {
        if (!IsSounding(voice.source)) {
            idle = &voice;
            continue;
        }
        copies += voice.buffer == buffer;
        if (voice.mix.isVital) continue;
        if (!oldest || voice.id < oldest->id) oldest = &voice;
        if (voice.buffer == buffer && (!oldestCopy || voice.id < oldestCopy->id)) oldestCopy = &voice;
    }
    // With five copies sounding under ids 3, 8, 9, 12 and 14, none vital, a sixth takes the voice
    // of id 3 even when others are idle. Below the limit an idle voice comes first. The result is
    // null when the voices to pick from are all vital.
    return copies >= kMostVoicesPerSound ? oldestCopy : idle ? idle : oldest;
}

AudioOutput::Voice* AudioOutput::Find(VoiceId id) {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    // Unused voices carry id 0, so a search for 0 can find one; the test keeps zero naming none.
    return id != 0 && found != _voices.end() ? &*found : nullptr;
}

}  // namespace tumbleyard
