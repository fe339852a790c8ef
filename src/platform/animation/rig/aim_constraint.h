#pragma once

#include "platform/animation/rig/ik_constraint.h"

namespace tumbleyard {

// Points one bone at a target: the constraint's own object (or its `target`), which must not be below the bone.
//
//     - name: AimTarget
//       components:
//         AimConstraint: {bone: ../Body/Arm, axis: -90, weight: 0}
//
// `axis` is the direction in which the bone's art points, in degrees (0 is right). To aim only in some states, let
// their clips hold `AimTarget: {weight: 1}`.
class AimConstraint : public IkConstraint {
public:
    void Describe(Fields& fields) override;

private:
    int Rank() const override { return RankOf(Stage::Constraints, _bone); }
    void Undo() override { _turn.Undo(_bone); }
    void Adjust() override;

    Ref<Object> _bone;
    float _axis = 0;
    Turn _turn;
};

}  // namespace tumbleyard
