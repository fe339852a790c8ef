/*
 * Starts clips and blends on layer 0, the same layer that Current reads; the clip's or playback's
 * own setting decides looping.
 */
#include "platform/animation/animation_mixer.h"

namespace tumbleyard {

Playback& AnimationMixer::Play(const AnimationClip& clip, float fade) {
    Playback& playback = PlaybackOf(0, &clip);
    LayerAt(0).Start(playback, clip.Loops(), fade);
    return playback;
}

Playback& AnimationMixer::Play(Playback& playback, float fade) {
    LayerAt(0).Start(playback, playback.Loops(), fade);
    return playback;
}

}  // namespace tumbleyard
