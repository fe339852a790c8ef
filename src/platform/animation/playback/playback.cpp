/*
 * Keeps time for a clip or blend as a count of plays, not seconds, so clips of different lengths
 * stay at the same fraction of their way. AddPart and SetParameter settle the shares, Advance
 * moves the count and gathers events, and Sample adds the parts at that point to a pose. _parts,
 * _places and _shares run in parallel, with one entry for each part.
 */
#include "platform/animation/playback/playback.h"

#include <algorithm>

#include "platform/animation/animation_clip.h"
#include "platform/animation/playback/blend_weights.h"
#include "platform/animation/playback/pose.h"

namespace tumbleyard {

float Playback::Duration() const {
    float duration = 0;
    for (size_t i = 0; i < _parts.size(); ++i) duration += _parts[i].clip->Length() * _shares[i];
    return duration;
}

const AnimationClip* Playback::Clip() const {
    return _parts.empty() ? nullptr : _parts[std::ranges::max_element(_shares) - _shares.begin()].clip;
}

void Playback::SetParameter(Vec2 parameter) {
    // NaN or infinity would spoil the shares, so the last finite place is kept.
    if (!IsFinite(parameter)) return;
    _parameter = parameter;
    BlendWeights(_places, _parameter, _shares);
}

void Playback::AddPart(const AnimationClip& clip, int binding, Vec2 place) {
    _parts.push_back({&clip, binding});
    _places.push_back(place);
    _shares.push_back(0);
    SetParameter(_parameter);
}

void Playback::Restart(bool loop) {
    _loop = loop;
    _plays = 0;
    _fresh = true;
    _justCompleted = false;
    OnComplete.Clear();
}

Vec2 Playback::Advance(float seconds, std::vector<const ClipEvent*>* due) {
    const double from = _plays;
    const float duration = Duration();
    // Half a second of a 2-second clip at speed 1 adds 0.25. With no length to play, each call
    // counts as one play.
    _plays += duration > 0 ? seconds * _speed / duration : 1;
    if (!_loop) _plays = std::min(_plays, 1.0);
    // A loop going from 0.9 to 1.1 completes; a single play resting at 1 does not complete again.
    _justCompleted = std::floor(_plays) > std::floor(from) || (_fresh && !_loop && _plays >= 1);
    if (due && !_parts.empty()) CollectEvents(from, *due);
    _fresh = false;

    Vec2 travel{0, 0};
    for (size_t i = 0; i < _parts.size(); ++i) travel += _parts[i].clip->Travel() * _shares[i];
    return travel * static_cast<float>(std::max(_plays - from, 0.0)) * _weight;
}

void Playback::CollectEvents(double from, std::vector<const ClipEvent*>& due) const {
    const AnimationClip& clip = *Clip();
    const int firstPlay = _loop ? static_cast<int>(from) : 0;
    const int lastPlay = _loop ? static_cast<int>(_plays) : 0;
    for (int play = firstPlay; play <= lastPlay; ++play) {
        for (const ClipEvent& event : clip.Events()) {
            const double at = play + static_cast<double>(event.at / clip.Length());
            // The starting point is left out because the previous call took it in; a fresh start
            // includes it, so an event at 0 fires.
            if ((at > from || (_fresh && at == from)) && at <= _plays) due.push_back(&event);
        }
    }
}

void Playback::Sample(Pose& pose) const {
    const float share = Share();
    for (size_t i = 0; i < _parts.size(); ++i)
        if (_shares[i] > 0) pose.AddSample(_parts[i].binding, share * _parts[i].clip->Length(), _shares[i] * _weight);
}

float Playback::Share() const {
    // A loop at 2.25 plays gives 0.25; a single play holds at 1.
    return static_cast<float>(_loop ? _plays - std::floor(_plays) : std::min(_plays, 1.0));
}

}  // namespace tumbleyard
