#pragma once

#include "core/composition/lifecycle.h"
#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

// The entry of an AudioService for one track. All of a service's tracks share its audio source.
template <class TMusicType>
class Music : public Component, public IInitializable {
public:
    void Describe(Fields& fields) override {
        fields.Required("type", _type);
        fields.Required("audioClip", _audioClip);
    }
    void Initialize() override {}

    TMusicType Type() const { return _type; }
    void SetAudioSource(AudioSource& source) { _audioSource = source; }

    virtual void Play() {
        _audioSource->SetClip(_audioClip);
        _audioSource->Play();
    }

private:
    TMusicType _type{};
    const AudioClip* _audioClip = nullptr;
    Ref<AudioSource> _audioSource;
};

}  // namespace tumbleyard::Core
