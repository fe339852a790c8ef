#pragma once

#include <memory>
#include <vector>

#include "platform/animation/playback/playback.h"

namespace tumbleyard {

// Playbacks of which one is current, while those before it fade away.
class AnimationLayer {
public:
    Playback& Add();
    // The playback of just this clip, or of no clip at all for null; null when none was added.
    Playback* Find(const AnimationClip* clip) const;
    Playback* Current() const { return _current; }

    // Plays from the start. The weight grows at the pace that takes `fade` seconds from 0 to 1.
    void Start(Playback& playback, bool loop, float fade);
    void Stop();

    // Returns the way travelled.
    Vec2 Advance(float seconds, std::vector<const ClipEvent*>& due);
    void Sample(Pose& pose) const;

private:
    void SetCurrentWeight(float weight);

    std::vector<std::unique_ptr<Playback>> _playbacks;
    Playback* _current = nullptr;
    float _fade = 0;
};

}  // namespace tumbleyard
