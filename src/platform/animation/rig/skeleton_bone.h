#pragma once

#include "platform/animation/rig/rig_step.h"

namespace tumbleyard {

// A handle on a bone from elsewhere in the tree: its object either follows the bone or overrides the bone's animation.
// Code that only reads a bone, or sets one that no clip drives, can simply refer to the bone's object.
//
//     SkeletonBone: {bone: ../../Figure/Body/Arm, mode: override, position: true, rotation: true}
class SkeletonBone : public RigStep {
public:
    enum class Mode { Follow, Override };

    void Describe(Fields& fields) override;

    Object* Bone() const { return _bone; }
    Mode GetMode() const { return _mode; }
    void SetMode(Mode mode);

private:
    int Rank() const override { return RankOf(_mode == Mode::Override ? Stage::Overrides : Stage::Followers, _bone); }
    void Adjust() override;

    Ref<Object> _bone;
    Mode _mode = Mode::Follow;
    bool _position = true;
    bool _rotation = true;
};

}  // namespace tumbleyard
