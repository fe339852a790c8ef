#pragma once

#include "platform/animation/clip_blend.h"
#include "platform/animation/playback/clip_driver.h"

namespace tumbleyard {

// Cross-fades between the clips and blends that code hands it. In content: `AnimationMixer: {}` on the rig's root.
//
//     _walk = &_mixer->CreateBlend(_walkBlend);    // once
//     _walk->SetParameter({crouch, speed});
//     _mixer->Play(*_walk, 0.25f);
//     _mixer->Play(*_jump, 0.25f).OnComplete.Add(this, [this] { _mixer->Play(*_fly, 0.25f); });
//
// What the playing clips leave out goes back to the authored pose. See ClipDriver for speed and realTime.
class AnimationMixer : public ClipDriver {
public:
    Playback& CreateBlend(const ClipBlend& blend) { return AddBlend(0, blend); }

    // Both play from the start. A fade has a fixed pace, so what still has some weight is in sooner.
    Playback& Play(const AnimationClip& clip, float fade = 0);
    // Takes only what this mixer has handed out.
    Playback& Play(Playback& playback, float fade = 0);
    // Null before the first Play.
    Playback* Current() const { return CurrentOn(0); }

private:
    void OnCompleted(int layer) override { CurrentOn(layer)->OnComplete.Raise(); }
};

}  // namespace tumbleyard
