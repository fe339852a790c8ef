/*
 * Keeps a list of sounding clips and moves their positions by the real clock, treating an output
 * voice as something a playback may or may not hold. The start calls just add entries; at the end
 * of each frame Update copies settings from the source, advances the position, then starts,
 * adjusts or stops the voice, and last erases what has ended. A playback without a voice keeps its
 * position, so it can get one later in the middle of the clip. Voice ids belong to the current
 * output and are zero whenever there is none.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"

namespace tumbleyard {
namespace {

// A sound at the edge of the view is this far to its side.
constexpr float kPanAtEdge = 0.3f;
// A sound fades out between the edge of the view and this many half views from its centre.
constexpr float kSilentAt = 2.5f;

}  // namespace

Audio::Audio(World& world, std::vector<std::string> contentFolders, std::string wavesFolder)
    : _world(world), _contentFolders(std::move(contentFolders)), _wavesFolder(std::move(wavesFolder)) {
    _playbacks.reserve(2 * AudioOutput::kVoiceCount);
    world.On(Phase::EndOfFrame).Add(this, &Audio::Update);
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    // The ids held by playbacks mean nothing to another output. Zeroing them first makes Update
    // start new voices there from the current positions.
    Suspend();
    _output = std::move(output);
}

void Audio::Suspend() {
    for (Playback& playback : _playbacks) Silence(playback);
}

const AudioClip& Audio::Clip(const std::string& id) {
    if (const auto known = _clips.find(id); known != _clips.end()) return known->second;
    // The recipe decides, because the wave of a removed one may still lie in the build folder.
    const auto hasRecipe = [&](const std::string& folder) {
        return std::filesystem::exists(folder + '/' + id + ".sound");
    };
    if (std::ranges::none_of(_contentFolders, hasRecipe)) throw std::runtime_error("there is no sound '" + id + "'");
    // Map nodes don't move, so pointers to clips outlast later insertions. The wave is opened
    // before the insertion, so a failure leaves no entry behind.
    return _clips.try_emplace(id, id, WaveFile(_wavesFolder + '/' + id + ".wav")).first->second;
}

void Audio::Play(const AudioClip* clip, float volume) {
    if (clip) _playbacks.push_back({.clip = clip, .volume = volume});
}

void Audio::PlayAt(const AudioClip* clip, Vec2 point, float volume) {
    if (clip) _playbacks.push_back({.clip = clip, .volume = volume, .point = point});
}

void Audio::StartClip(const AudioSource& source, float delay) {
    // Keeps at most one playback per source that is not a one-shot, which StopClip relies on when
    // it erases just the first match. Volume and pitch are not set here, because FollowSource
    // fills them in before anything is heard.
    StopClip(source);
    _playbacks.push_back({.clip = source.Clip(), .source = source, .isOneShot = false, .delay = std::max(0.f, delay)});
}

void Audio::StartOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    _playbacks.push_back(
        {.clip = &clip, .source = source, .volume = source.Volume() * volumeScale, .pitch = source.Pitch()});
}

void Audio::StopClip(const AudioSource& source) {
    const auto found = std::ranges::find_if(
        _playbacks, [&](const Playback& playback) { return playback.source == &source && !playback.isOneShot; });
    if (found == _playbacks.end()) return;
    Silence(*found);
    _playbacks.erase(found);
}

void Audio::StopAll(const AudioSource& source) {
    for (Playback& playback : _playbacks)
        if (playback.source == &source) Silence(playback);
    std::erase_if(_playbacks, [&](const Playback& playback) { return playback.source == &source; });
}

void Audio::Release(const AudioSource& source) {
    for (Playback& playback : _playbacks) {
        if (playback.source != &source || !playback.isOneShot || playback.paused) continue;
        // Takes the latest group, mute and position while the source can still be read. Clearing
        // the link then hides the one-shot from StopAll, which ends the clip and any paused
        // one-shots.
        FollowSource(playback);
        playback.source = nullptr;
    }
    StopAll(source);
}

void Audio::SetPaused(const AudioSource& source, bool paused) {
    for (Playback& playback : _playbacks)
        if (playback.source == &source) playback.paused = paused;
}

bool Audio::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(
        _playbacks, [&](const Playback& playback) { return playback.source == &source && !playback.paused; });
}

void Audio::Update() {
    for (Playback& playback : _playbacks) {
        FollowSource(playback);
        if (!Advance(playback)) {
            // Its voice lags a little behind, and is left to finish.
            playback.clip = nullptr;
            // Passes on a loop flag that has just been cleared; otherwise the voice could go on
            // repeating with no playback left to stop it.
            if (_output) _output->Adjust(playback.voice, MixOf(playback));
        } else if (_output) {
            Sound(playback);
        }
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.clip; });
}

void Audio::FollowSource(Playback& playback) {
    const AudioSource* source = playback.source;
    // Set before the early return, so a playback without a source does not loop for ever.
    playback.loops = source && !playback.isOneShot && source->Loops();
    if (!source) return;
    playback.group = source->Group();
    playback.muted = source->IsMuted();
    if (source->IsSpatial()) playback.point = source->GetObject().Position();
    if (playback.isOneShot) return;
    playback.volume = source->Volume();
    playback.pitch = source->Pitch();
}

bool Audio::Advance(Playback& playback) const {
    // The first update only clears the flag, so a sound starts at position 0 and not one frame in.
    if (std::exchange(playback.isNew, false) || playback.paused) return true;
    if (playback.delay > 0) {
        // With 0.05 left and frames of 0.02, the third step brings this to about -0.01. Sound then
        // starts the voice at 0; the overshoot is not added to the position.
        playback.delay -= _world.Time().RealDelta();
        return true;
    }
    playback.position += _world.Time().RealDelta() * playback.pitch;
    if (playback.loops) playback.position = std::fmod(playback.position, playback.clip->Length());
    return playback.position < playback.clip->Length();
}

AudioOutput::Mix Audio::MixOf(const Playback& playback) const {
    AudioOutput::Mix mix{.volume = playback.muted || IsMuted(playback.group) ? 0 : Clamp01(playback.volume),
                         .pitch = playback.pitch,
                         .loops = playback.loops,
                         .isVital = playback.loops || playback.group == AudioGroup::Music};
    if (const Camera* camera = playback.point ? _world.Get<Drawing>().MainCamera() : nullptr) {
        const Rect view = camera->VisibleArea();
        const Vec2 offset = (*playback.point - view.Centre()) / (view.Size() * 0.5f);
        // An offset of 1 is the edge of the view, and the farther axis decides: 1 gives full
        // volume, 1.75 half and 2.5 silence.
        mix.volume *= InverseLerp(kSilentAt, 1, std::max(std::abs(offset.x), std::abs(offset.y)));
        // The pan reaches at most 1.5 * 0.3 = 0.45, within the -1 to 1 that the output needs.
        mix.pan = Clamp(offset.x, -1.5f, 1.5f) * kPanAtEdge;
    }
    return mix;
}

void Audio::Sound(Playback& playback) {
    const AudioOutput::Mix mix = MixOf(playback);
    // What cannot be heard needs no voice.
    if (playback.paused || playback.delay > 0 || !(mix.volume > 0)) {
        Silence(playback);
    } else if (playback.voice != 0) {
        _output->Adjust(playback.voice, mix);
    } else if (!playback.dropped) {
        playback.voice = _output->Start(playback.clip->Wave(), static_cast<float>(playback.position), mix);
        // A loop or music tries again each frame until it gets a voice. Another sound gives up for
        // good, though its position runs on to the end.
        playback.dropped = playback.voice == 0 && !mix.isVital;
    }
}

void Audio::Silence(Playback& playback) {
    if (playback.voice != 0) _output->Stop(std::exchange(playback.voice, 0));
}

}  // namespace tumbleyard
