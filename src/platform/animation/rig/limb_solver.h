#pragma once

#include "platform/animation/rig/ik_constraint.h"

namespace tumbleyard {

// Bends a limb of two bones so that its tip reaches a handle, or points at one that is out of reach. The handle is the
// solver's own object (or its `target`), and must not be below the limb.
//
//     - name: FrontHandle
//       components:
//         LimbSolver: {upper: ../Body/Arm, lower: ../Body/Arm/Forearm, tip: ../Body/Arm/Forearm/Hand, weight: 0}
//
// In a figure that faces right the lower bone bends anticlockwise, like an elbow; with `flip: true` clockwise, like a
// knee. That side is mirrored with the figure, so turning it round needs no change of the flag.
class LimbSolver : public IkConstraint {
public:
    void Describe(Fields& fields) override;

    bool Flip() const { return _flip; }
    void SetFlip(bool flip) { _flip = flip; }
    // Puts the handle where the tip is.
    void MoveHandleToTip();

private:
    int Rank() const override { return RankOf(Stage::Constraints, _upper); }
    void Undo() override;
    void Adjust() override;

    Ref<Object> _upper;
    Ref<Object> _lower;
    Ref<Object> _tip;
    bool _flip = false;
    Turn _upperTurn;
    Turn _lowerTurn;
};

}  // namespace tumbleyard
