#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

// Plays one of a few clips on the audio source of its object, so it never sounds twice at once. Delays are game time.
class SoundBase : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void Play(float delay);
    void PlayLooped(float delay);
    // Also drops the plays that are still waiting.
    virtual void Stop();

    void SetPitch(float pitch) { _audioSource->SetPitch(pitch); }
    void Mute() { _audioSource->SetMute(true); }
    void UnMute() { _audioSource->SetMute(false); }

private:
    void ChooseRandomSound();
    void PlayRandomSound();
    Routine PlayAfter(float delay);
    Routine LoopRandom(float delay);

    std::vector<const AudioClip*> _variants;
    int _index = 0;
    TaskHandle _loopRandomRoutine;
    Ref<AudioSource> _audioSource;
};

// The entry of an AudioService for one kind of sound. Fields: type, variants.
template <class TSoundType>
class Sound : public SoundBase {
public:
    void Describe(Fields& fields) override {
        fields.Required("type", _type);
        SoundBase::Describe(fields);
    }
    TSoundType Type() const { return _type; }

private:
    TSoundType _type{};
};

}  // namespace tumbleyard::Core
