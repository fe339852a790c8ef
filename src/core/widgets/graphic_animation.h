#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {
class AnimationClip;
class Skeleton;
}  // namespace tumbleyard

namespace tumbleyard::Core {

// Plays one animation when it is enabled and then settles into an idle loop.
class GraphicAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayIdle();

    Ref<Skeleton> _skeletonGraphic;
    Ref<AnimationClip> _state;
    Ref<AnimationClip> _idle;
};

}  // namespace tumbleyard::Core
