/*
 * Holds the settings of one sound source and passes requests on to Audio, which keeps the
 * playbacks and reads these settings back every frame. Changes to volume, pitch or loop are
 * therefore just stored. Disabling releases the source: its clip and paused one-shots end, while
 * running one-shots play on without it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/content/fields.h"

namespace tumbleyard {
namespace {

// Above zero, so that a playing clip keeps moving towards its end.
constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 8;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("group", _group);
    fields.Optional("loop", _loop);
    fields.Optional("mute", _mute);
    fields.Optional("volume", _volume);
    fields.Optional("pitch", _pitch);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("spatial", _spatial);
    fields.Check("volume", _volume >= 0 && _volume <= 1, "must be from 0 to 1");
    fields.Check("pitch", _pitch >= kLowestPitch && _pitch <= kHighestPitch, "must be from 0.05 to 8");
    fields.Operation("Play", &AudioSource::Play);
    fields.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Use<Audio>().Release(*this);
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again leaves it playing.
    if (std::exchange(_clip, clip) != clip) Use<Audio>().StopClip(*this);
}

// The bound comes first in these, so that a value that is not a number gives way to it.
void AudioSource::SetVolume(float volume) {
    _volume = std::min(1.f, std::max(0.f, volume));
}

void AudioSource::SetPitch(float pitch) {
    // std::max returns its first argument when the comparison is false, so a pitch of NaN becomes
    // 0.05.
    _pitch = std::min(kHighestPitch, std::max(kLowestPitch, pitch));
}

void AudioSource::PlayDelayed(float realSeconds) {
    if (_clip && CanPlay()) Use<Audio>().StartClip(*this, realSeconds);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip && CanPlay()) Use<Audio>().StartOneShot(*this, *clip, volumeScale);
}

void AudioSource::Stop() {
    Use<Audio>().StopAll(*this);
}

void AudioSource::Pause() {
    Use<Audio>().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    Use<Audio>().SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    return Use<Audio>().IsPlaying(*this);
}

}  // namespace tumbleyard
