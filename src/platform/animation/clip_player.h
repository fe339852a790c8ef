#pragma once

#include "platform/animation/playback/clip_driver.h"
#include "platform/content/content_event.h"

namespace tumbleyard {

// Plays one clip at a time, and leaves things as the clip left them.
//
//     ClipPlayer:
//       clip: {length: 2, loop: true, relative: true, tracks: {.: {y: [0, 0.2]}}}    # optional
//       playOnEnable: true
//       onComplete: {target: ., call: SetActive, with: false}
//
// Operations: Play, Stop. See ClipDriver for speed and realTime.
class ClipPlayer : public ClipDriver {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Both play from the start. The first takes the component's own clip, and does nothing without one.
    void Play();
    void Play(const AnimationClip& clip);
    void Stop();
    bool IsPlaying() const { return CurrentOn(0) != nullptr; }

    // Raised at the end of each play.
    ContentEvent<> OnComplete;

private:
    void OnCompleted(int layer) override;
    bool RestoresPose() const override { return false; }

    Ref<AnimationClip> _clip;
    bool _playOnEnable = true;
};

}  // namespace tumbleyard
