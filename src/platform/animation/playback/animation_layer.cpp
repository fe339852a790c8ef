/*
 * Keeps the playbacks of one layer and shifts weight from the earlier ones to the current one.
 * Start picks the current playback, Advance moves the fade and the clocks on, and Sample then adds
 * the playbacks that have weight to the pose. Without a current playback, Advance and Sample do
 * nothing.
 */
#include "platform/animation/playback/animation_layer.h"

#include "platform/animation/playback/pose.h"

namespace tumbleyard {

Playback& AnimationLayer::Add() {
    // Held by pointer, so references handed out stay good as the vector grows.
    return *_playbacks.emplace_back(std::make_unique<Playback>());
}

Playback* AnimationLayer::Find(const AnimationClip* clip) const {
    for (const auto& playback : _playbacks)
        if (!playback->_isBlend && playback->Clip() == clip) return playback.get();
    return nullptr;
}

void AnimationLayer::Start(Playback& playback, bool loop, float fade) {
    playback.Restart(loop);
    _current = &playback;
    _fade = fade;
    if (fade <= 0) SetCurrentWeight(1);
}

void AnimationLayer::Stop() {
    _current = nullptr;
    for (const auto& playback : _playbacks) playback->_weight = 0;
}

Vec2 AnimationLayer::Advance(float seconds, std::vector<const ClipEvent*>& due) {
    Vec2 travel{0, 0};
    if (!_current) return travel;
    // _fade is above 0 here, as Start gives full weight at once otherwise.
    if (_current->_weight < 1) SetCurrentWeight(Clamp01(_current->_weight + seconds / _fade));
    for (const auto& playback : _playbacks) {
        const bool isCurrent = playback.get() == _current;
        if (isCurrent || playback->_weight > 0) travel += playback->Advance(seconds, isCurrent ? &due : nullptr);
    }
    return travel;
}

void AnimationLayer::Sample(Pose& pose) const {
    if (!_current) return;
    for (const auto& playback : _playbacks)
        if (playback->_weight > 0) playback->Sample(pose);
    pose.EndLayer();
}

// The others give way in proportion, so a fade that interrupts a fade makes no jump.
void AnimationLayer::SetCurrentWeight(float weight) {
    // When the current one goes from 0.2 to 0.6, the rest shrinks from 0.8 to 0.4, so each of the
    // others is halved.
    const float kept = weight < 1 ? (1 - weight) / (1 - _current->_weight) : 0;
    for (const auto& playback : _playbacks) playback->_weight *= kept;
    _current->_weight = weight;
}

}  // namespace tumbleyard
