#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard {
class AudioClip;
class AudioSource;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

enum class SoundType { None, Music, BackgroundNoise, UI, Transition };

// How a level sets up one sound channel. Content writes each field with a small first letter.
struct AudioConfig {
    void Describe(Fields& fields);

    Sandbox::SoundType SoundType = Sandbox::SoundType::None;
    // None takes the channel's default.
    const tumbleyard::AudioClip* AudioClip = nullptr;
    bool Loop = false;
    bool PlayOnAwake = false;
    float Volume = 1;
    float Pitch = 1;
};

// One sound channel. Fields: audioType, audioSource (the one beside it), defaultClip.
class AudioHandler : public Component {
public:
    void Describe(Fields& fields) override;

    SoundType AudioType() const { return _audioType; }
    void Play() const;
    void Stop() const;
    void SetupDefaultClip() const;
    void SetupConfig(const AudioConfig& config) const;

private:
    AudioSource& Source() const;

    SoundType _audioType = SoundType::None;
    Ref<AudioSource> _audioSource;
    const AudioClip* _defaultClip = nullptr;
};

// The scene's sound channels: the AudioHandlers on and below its object, one for each SoundType.
class AudioSystem : public Component {
public:
    void Awake() override;

    // Stops every channel, then sets up those that are named.
    void SetupAudio(const std::vector<AudioConfig>& configs) const;
    // These do nothing for a channel that the scene lacks.
    void Play(SoundType type) const;
    void Stop(SoundType type) const;

private:
    const AudioHandler* Find(SoundType type) const;

    std::vector<Ref<AudioHandler>> _handlers;
};

}  // namespace tumbleyard::Sandbox
