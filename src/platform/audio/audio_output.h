#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tumbleyard {

class WaveFile;

// Where sound goes: a fixed set of voices mixed to the speakers, or to memory for tests.
class AudioOutput {
public:
    static constexpr size_t kVoiceCount = 32;
    static constexpr int kRenderRate = 44100;

    // How a voice is heard.
    struct Mix {
        float volume = 1;
        float pitch = 1;
        // From -1 (left) to 1 (right).
        float pan = 0;
        bool loops = false;
        // Keeps its voice when voices run short.
        bool isVital = false;
        bool operator==(const Mix&) const = default;
    };
    // Names one use of a voice, and nothing once the voice has gone to another sound. Zero names none.
    using VoiceId = uint64_t;

    // Null when the machine has no audio device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    static std::unique_ptr<AudioOutput> OpenMemory();
    ~AudioOutput();

    // When voices run short, the oldest sound that is not vital gives way. Zero when there is none.
    VoiceId Start(const WaveFile& wave, float fromSeconds, const Mix& mix);
    void Adjust(VoiceId id, const Mix& mix);
    void Stop(VoiceId id);

    // The next stretch of an output in memory, as left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    struct Device;
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;
        VoiceId id = 0;
        Mix mix;
    };

    explicit AudioOutput(std::unique_ptr<Device> device);
    unsigned BufferOf(const WaveFile& wave);
    Voice* ChooseVoice(unsigned buffer);
    Voice* Find(VoiceId id);

    std::unique_ptr<Device> _device;
    std::array<Voice, kVoiceCount> _voices;
    std::map<std::string, unsigned> _buffers;
    VoiceId _lastId = 0;
};

}  // namespace tumbleyard
