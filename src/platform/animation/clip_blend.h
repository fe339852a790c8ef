#pragma once

#include <vector>

#include "platform/animation/animation_clip.h"

namespace tumbleyard {

// Looping clips placed in a plane; an AnimationMixer blends those around a point, in step with one another.
//
//     walkTransition:
//       clips:
//         - {at: [0, 0], clip: sandbox/clips/idle}
//         - {at: [0, 1], clip: sandbox/clips/walk}
//         - {at: [-1, 0], clip: sandbox/clips/crouch}
//         - {at: [-1, 1], clip: sandbox/clips/sneak}
struct ClipBlend {
    struct Part {
        void Describe(Fields& fields);

        Ref<AnimationClip> clip;
        Vec2 at{0, 0};
    };

    void Describe(Fields& fields);

    std::vector<Part> parts;
};

}  // namespace tumbleyard
