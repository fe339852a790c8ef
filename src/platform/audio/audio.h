#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_group.h"
#include "platform/audio/audio_output.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace tumbleyard {

class AudioSource;
class World;

// The system that knows the clips and what is playing.
//
// It follows every sound on the world's real clock and never asks the output, so the game runs the same with speakers
// and without. What a frame starts or changes is heard from the end of that frame.
class Audio : public Tracked {
public:
    // Recipes lie in the content folders, and what the build made of them in `wavesFolder`.
    Audio(World& world, std::vector<std::string> contentFolders, std::string wavesFolder);

    // Without an output, as at first, everything plays in silence.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // For when frames stop: every sound goes on from where it was with the next one.
    void Suspend();
    // Throws when there is no such clip.
    const AudioClip& Clip(const std::string& id);

    // Sounds of a muted group play on unheard.
    void SetMuted(AudioGroup group, bool muted) { _muted[static_cast<size_t>(group)] = muted; }
    bool IsMuted(AudioGroup group) const { return _muted[static_cast<size_t>(group)]; }
    // Plays an effect once, wherever the camera is; does nothing without a clip.
    void Play(const AudioClip* clip, float volume = 1);
    // Plays an effect once at a point of the world; does nothing without a clip.
    void PlayAt(const AudioClip* clip, Vec2 point, float volume = 1);

private:
    friend class AudioSource;

    // One sounding of a clip.
    struct Playback {
        const AudioClip* clip = nullptr;
        // None once it rings on alone.
        Ref<const AudioSource> source;
        bool isOneShot = true;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1;
        float pitch = 1;
        bool loops = false;
        bool muted = false;
        std::optional<Vec2> point;
        // Seconds into the clip.
        double position = 0;
        double delay = 0;
        bool isNew = true;
        bool paused = false;
        AudioOutput::VoiceId voice = 0;
        // It got no voice, and is not worth starting in the middle.
        bool dropped = false;
    };

    void StartClip(const AudioSource& source, float delay);
    void StartOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale);
    void StopClip(const AudioSource& source);
    void StopAll(const AudioSource& source);
    void Release(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;

    void Update();
    static void FollowSource(Playback& playback);
    // False when it has ended.
    bool Advance(Playback& playback) const;
    AudioOutput::Mix MixOf(const Playback& playback) const;
    void Sound(Playback& playback);
    void Silence(Playback& playback);

    World& _world;
    std::vector<std::string> _contentFolders;
    std::string _wavesFolder;
    std::map<std::string, AudioClip> _clips;
    std::vector<Playback> _playbacks;
    std::array<bool, 2> _muted{};
    std::unique_ptr<AudioOutput> _output;
};

}  // namespace tumbleyard
