#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_group.h"
#include "platform/scene/component.h"

namespace tumbleyard {

// Plays one clip at a time, and any number of one-shots over it. Sound runs on real time, whatever the time scale.
//
// Fields: clip, group (effects or music), loop, mute, volume (0 to 1), pitch, playOnEnable (false), spatial (false;
// when true it is heard from its side of the screen, and fades out beyond the edges).
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    const AudioClip* Clip() const { return _clip; }
    // Another clip stops the one that is playing; one-shots go on.
    void SetClip(const AudioClip* clip);
    AudioGroup Group() const { return _group; }
    void SetGroup(AudioGroup group) { _group = group; }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // A muted source plays on unheard.
    bool IsMuted() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    bool IsSpatial() const { return _spatial; }

    // These do nothing without a clip, or while the source is disabled or its object inactive. A play starts afresh.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float realSeconds);
    // A one-shot keeps the volume and pitch that the source has now, and rings on if the source is hidden or destroyed.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    // These three take in the one-shots.
    void Stop();
    void Pause();
    void UnPause();
    // True while the clip or a one-shot runs or waits for its delay, with or without an audio device.
    bool IsPlaying() const;

private:
    bool WakesEarly() const override { return true; }
    bool CanPlay() const { return IsEnabled() && GetObject().IsActive(); }

    const AudioClip* _clip = nullptr;
    AudioGroup _group = AudioGroup::Effects;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;
    bool _spatial = false;
};

}  // namespace tumbleyard
