#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/event.h"

namespace tumbleyard {

class AnimationClip;
class Pose;
struct ClipEvent;

// A clip, or a blend of clips kept in step, as one component plays it. It lives as long as that component.
class Playback {
public:
    // Seconds for one play at speed 1; for a blend, the weighted mean of its clips' lengths.
    float Duration() const;
    // Seconds into the present play.
    float Time() const { return Share() * Duration(); }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
    bool Loops() const { return _loop; }
    // Its share in the pose, which a fade changes.
    float Weight() const { return _weight; }
    // True once it has played through, unless it loops; a loop is at its end for the one frame in which it wraps.
    bool IsAtEnd() const { return _loop ? _justCompleted : _plays >= 1; }
    // The clip with the most weight; null when it has none.
    const AnimationClip* Clip() const;

    // Where a blend stands among the places of its clips.
    Vec2 Parameter() const { return _parameter; }
    void SetParameter(Vec2 parameter);

    // Raised at the end of each play, unless something else has been started in its place. Starting it again ends all
    // subscriptions, so subscribe after each start.
    Event<> OnComplete;

private:
    friend class AnimationLayer;
    friend class ClipDriver;

    struct Part {
        const AnimationClip* clip;
        int binding;
    };

    void AddPart(const AnimationClip& clip, int binding, Vec2 place);
    void Restart(bool loop);
    // Returns the way travelled. Events that were passed go to `due`, when that is given.
    Vec2 Advance(float seconds, std::vector<const ClipEvent*>* due);
    void CollectEvents(double from, std::vector<const ClipEvent*>& due) const;
    void Sample(Pose& pose) const;
    float Share() const;

    std::vector<Part> _parts;
    std::vector<Vec2> _places;
    std::vector<float> _shares;
    Vec2 _parameter{0, 0};
    double _plays = 0;
    float _speed = 1;
    float _weight = 0;
    bool _loop = false;
    bool _fresh = true;
    bool _justCompleted = false;
    bool _isBlend = false;
};

}  // namespace tumbleyard
