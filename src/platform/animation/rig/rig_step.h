#pragma once

#include "platform/scene/component.h"

namespace tumbleyard {

// The base of components that adjust a pose once the clips and LateUpdate have had their say.
class RigStep : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Stage { Overrides, Handles, Constraints, Followers };

    // Steps run stage by stage, and within a stage from the root of a figure outwards.
    static int RankOf(Stage stage, const Object* bone);

private:
    friend class AnimationSystem;

    virtual int Rank() const = 0;
    // Takes back last frame's adjustment, before any step makes this frame's.
    virtual void Undo() {}
    // Only moves objects.
    virtual void Adjust() = 0;
};

}  // namespace tumbleyard
