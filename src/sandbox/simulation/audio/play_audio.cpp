/*
 * Plays sound effects through an AudioSource, on request or at impacts. Both routes end in
 * SoundEffectPlayer::Play, which remembers when it last played and drops calls that come too soon
 * after.
 */
#include "sandbox/simulation/audio/play_audio.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "sandbox/simulation/audio/sound_config.h"

namespace tumbleyard::Sandbox {

void SoundEffectPlayer::Describe(Fields& fields) {
    fields.Optional("audioSource", _audioSource);
}

void SoundEffectPlayer::Play(const SoundConfig& config, float volume) {
    // The last time starts at 0, so a Delay of 2 also drops calls made while Now() is below 2.
    if (Time().Now() < _lastPlayTime + config.Delay) return;
    config.ExecuteOneShot(_audioSource ? *_audioSource : GetObject().Get<AudioSource>(), volume);
    _lastPlayTime = Time().Now();
}

void PlayAudio::Describe(Fields& fields) {
    SoundEffectPlayer::Describe(fields);
    fields.Required("soundConfig", _soundConfig);
    fields.Operation("PlaySound", &PlayAudio::PlaySound);
}

void PlayAudio::PlaySound() {
    // The 0 makes the config draw a volume from its own range.
    Play(*_soundConfig, 0);
}

void PlayAudioOnHit::Describe(Fields& fields) {
    SoundEffectPlayer::Describe(fields);
    fields.Required("soundConfig", _soundConfig);
}

void PlayAudioOnHit::OnContactEnter(const Contact& contact) {
    const float speed = Length(contact.relativeVelocity);
    // Impacts slower than the x end are silent; from there on the speed sets the volume.
    if (speed >= _soundConfig->ConvertVolume.x) Play(*_soundConfig, _soundConfig->GetVolume(speed));
}

}  // namespace tumbleyard::Sandbox
