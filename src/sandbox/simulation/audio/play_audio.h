#pragma once

#include "platform/physics/contact.h"

namespace tumbleyard {
class AudioSource;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DependentSoundConfig;
class SoundConfig;

// The base of components that play a sound effect, no more often than its Delay allows.
//
// Fields: audioSource (the one beside it).
class SoundEffectPlayer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Play(const SoundConfig& config, float volume);

private:
    Ref<AudioSource> _audioSource;
    double _lastPlayTime = 0;
};

// Plays a sound effect when told to. Fields: soundConfig. Operations: PlaySound.
class PlayAudio : public SoundEffectPlayer {
public:
    void Describe(Fields& fields) override;
    void PlaySound();

private:
    Ref<SoundConfig> _soundConfig;
};

// Plays a sound effect at impacts, the louder the harder. Fields: soundConfig (a DependentSoundConfig).
class PlayAudioOnHit : public SoundEffectPlayer, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(const Contact& contact) override;

private:
    Ref<DependentSoundConfig> _soundConfig;
};

}  // namespace tumbleyard::Sandbox
