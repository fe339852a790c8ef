#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/playback/clip_driver.h"

namespace tumbleyard {

class IkConstraint;

// A figure made of the sprites or UI images below its object, each object a bone. It plays clips on numbered tracks,
// of which higher ones cover lower ones; or an Animator beside it moves the bones instead.
//
//     Skeleton:
//       animation: pets/dog-idle    # optional; starts on track 0 whenever the component is enabled
//       fade: 0.1                   # seconds of cross-fade from one animation of a track to the next
//
//     _skeleton->SetAnimation(1, *_intro, false).OnComplete.Add(this, &Splash::Finish);
//
// What the playing clips leave out goes back to the authored pose. See ClipDriver for speed and realTime, and rig/ for
// bone handles and IK.
class Skeleton : public ClipDriver {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Replaces what plays on the track and what is queued there.
    Playback& SetAnimation(int track, const AnimationClip& clip, bool loop);
    // Plays once everything before it on the track has completed; a loop completes at the end of its present round.
    void AddAnimation(int track, const AnimationClip& clip, bool loop);
    // Fades the track out.
    void ClearTrack(int track);
    // Null on a track that was never used.
    Playback* Current(int track) const { return CurrentOn(track); }

    // -1 mirrors the figure, 1 shows it as authored. This sets the sign of the object's own x scale, so clips should
    // scale a bone below it instead.
    void SetScaleX(float scaleX);
    // Switches every sprite of the figure; the bones go on moving.
    void SetVisible(bool visible);
    // The constraint of this name on the object or below it; null when there is none.
    IkConstraint* FindIkConstraint(std::string_view name) const;

    // Raised with the track whenever an animation completes, which a loop does after every round.
    Event<int> OnComplete;

private:
    struct Queued {
        int track;
        Playback* playback;
        bool loop;
    };

    void BeforeAnimating() override { _wasShown = true; }
    void OnCompleted(int track) override;
    Playback& Replace(int track, const AnimationClip* clip, bool loop);

    Ref<AnimationClip> _animation;
    float _fade = 0.1f;
    float _scaleX = 1;
    bool _wasShown = false;
    std::vector<Queued> _queue;
};

}  // namespace tumbleyard
