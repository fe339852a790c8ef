/*
 * Drives a single ClipDriver layer, number 0, where each Play has full weight at once because its
 * fade is 0.
 */
#include "platform/animation/clip_player.h"

#include "platform/content/fields.h"

namespace tumbleyard {

void ClipPlayer::Describe(Fields& fields) {
    ClipDriver::Describe(fields);
    fields.Optional("clip", _clip);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("onComplete", OnComplete);
    CheckClip(fields, "clip", _clip);
    fields.Operation("Play", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Play));
    fields.Operation("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::OnEnable() {
    ClipDriver::OnEnable();
    if (_playOnEnable) Play();
}

void ClipPlayer::Play() {
    if (_clip) Play(*_clip);
}

void ClipPlayer::Play(const AnimationClip& clip) {
    Playback& playback = PlaybackOf(0, &clip);
    LayerAt(0).Start(playback, clip.Loops(), 0);
}

void ClipPlayer::Stop() {
    LayerAt(0).Stop();
}

void ClipPlayer::OnCompleted(int layer) {
    // CurrentOn is not null here, since Animate checks it just before. Stopping comes before the
    // event, so a listener that calls Play is not cut off again.
    if (!CurrentOn(layer)->Loops()) Stop();
    OnComplete.Raise();
}

}  // namespace tumbleyard
