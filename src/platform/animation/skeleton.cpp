/*
 * Plays clips on tracks and keeps one queue for all of them, in which each entry names its track.
 * Starting or clearing a track drops its queued entries, while OnCompleted takes the first entry
 * for the track that has ended. The fade is left out until the figure has been animated once since
 * it was enabled.
 */
#include "platform/animation/skeleton.h"

#include <algorithm>

#include "platform/animation/rig/ik_constraint.h"
#include "platform/content/fields.h"
#include "platform/render/sprite_renderer.h"

namespace tumbleyard {

void Skeleton::Describe(Fields& fields) {
    ClipDriver::Describe(fields);
    fields.Optional("animation", _animation);
    fields.Optional("fade", _fade);
    CheckClip(fields, "animation", _animation);
}

void Skeleton::OnEnable() {
    ClipDriver::OnEnable();
    if (_animation) SetAnimation(0, *_animation, _animation->Loops());
}

void Skeleton::OnDisable() {
    ClipDriver::OnDisable();
    _wasShown = false;
}

Playback& Skeleton::SetAnimation(int track, const AnimationClip& clip, bool loop) {
    return Replace(track, &clip, loop);
}

void Skeleton::AddAnimation(int track, const AnimationClip& clip, bool loop) {
    const Playback* current = Current(track);
    // A loop is not idle even at its end, so what is added behind it waits for OnCompleted.
    const bool isIdle = !current || (!current->Loops() && current->IsAtEnd());
    if (isIdle && std::ranges::count(_queue, track, &Queued::track) == 0) {
        SetAnimation(track, clip, loop);
    } else {
        _queue.push_back({track, &PlaybackOf(track, &clip), loop});
    }
}

void Skeleton::ClearTrack(int track) {
    // A null clip takes over the track, so what played there fades out.
    Replace(track, nullptr, false);
}

Playback& Skeleton::Replace(int track, const AnimationClip* clip, bool loop) {
    std::erase_if(_queue, [track](const Queued& queued) { return queued.track == track; });
    Playback& playback = PlaybackOf(track, clip);
    // A figure that has only just appeared has no earlier pose to fade from.
    LayerAt(track).Start(playback, loop, _wasShown ? _fade : 0);
    return playback;
}

void Skeleton::OnCompleted(int track) {
    Playback& completed = *Current(track);
    // A cleared track raises no events but can still start what is queued.
    if (completed.Clip()) {
        completed.OnComplete.Raise();
        OnComplete.Raise(track);
    }

    const auto next = std::ranges::find(_queue, track, &Queued::track);
    // The handlers above may have started another animation, so the track is looked up again; if
    // that one is not at its end, the queue waits.
    if (next == _queue.end() || !Current(track)->IsAtEnd()) return;
    LayerAt(track).Start(*next->playback, next->loop, _fade);
    _queue.erase(next);
}

void Skeleton::SetScaleX(float scaleX) {
    if (Sign(scaleX) == _scaleX) return;
    _scaleX = Sign(scaleX);
    // Only a change of side gets here, so the flip keeps the size: 2 becomes -2, and the next
    // change makes it 2 again.
    GetObject().SetLocalScale(GetObject().LocalScale() * Vec2{-1, 1});
}

void Skeleton::SetVisible(bool visible) {
    for (SpriteRenderer* sprite : GetObject().FindAllInChildren<SpriteRenderer>(Among::All)) {
        sprite->SetEnabled(visible);
    }
}

IkConstraint* Skeleton::FindIkConstraint(std::string_view name) const {
    for (IkConstraint* constraint : GetObject().FindAllInChildren<IkConstraint>(Among::All))
        if (constraint->Name() == name) return constraint;
    return nullptr;
}

}  // namespace tumbleyard
