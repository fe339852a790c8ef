#pragma once

#include <vector>

#include "platform/animation/playback/animated_property.h"
#include "platform/scene/ref.h"

namespace tumbleyard {

class AnimationClip;

// Blends samples of clips, layer over layer, and writes the result to the objects below one root.
class Pose {
public:
    // Finds what the clip drives, once, and returns the number by which it is sampled.
    int Bind(const AnimationClip& clip, Object& root);

    void AddSample(int binding, float time, float weight);
    // Lays the samples added so far over the layers below, which show through where the weights sum to less than 1.
    void EndLayer();
    // Writes what was sampled. With `restore`, a property that has just stopped being driven gets its authored value.
    void Apply(bool restore);

private:
    struct Slot {
        Ref<Tracked> holder;
        const AnimatedProperty* property;
        PropertyValue rest;
        PropertyValue value = rest;
        // Of the layer being sampled: the weighted sum, or the heaviest sample of a property that cannot be blended.
        PropertyValue sample{};
        float weight = 0;
        float heaviest = 0;
        bool driven = false;
        bool wasDriven = false;
    };
    struct Link {
        const ClipTrack* track;
        size_t slot;
        float offset;
        float factor;
    };
    struct Binding {
        const AnimationClip* clip;
        std::vector<Link> links;
    };

    size_t SlotFor(const TrackTarget& target);

    std::vector<Slot> _slots;
    std::vector<Binding> _bindings;
};

}  // namespace tumbleyard
