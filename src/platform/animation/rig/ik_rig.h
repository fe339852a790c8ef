#pragma once

#include <vector>

#include "platform/animation/rig/rig_step.h"

namespace tumbleyard {

class LimbSolver;

// The global IK control of a figure: each frame it keeps the handles of its limbs on the animated tips, so that the
// clips have the last word. Code that wants to place the hands takes their handles out of that update.
//
//     IkRig: {handles: [FrontHandle, BackHandle], handHandles: [FrontHandle, BackHandle]}
//
// Each names an object with a LimbSolver. A handle that clips move, such as a planted foot, is not listed here.
class IkRig : public RigStep {
public:
    void Describe(Fields& fields) override;

    void BlockHandHandles() { _handsBlocked = true; }
    void UnlockHandHandles() { _handsBlocked = false; }

private:
    int Rank() const override { return RankOf(Stage::Handles, &GetObject()); }
    void Adjust() override;

    std::vector<Ref<LimbSolver>> _handles;
    std::vector<Ref<LimbSolver>> _handHandles;
    bool _handsBlocked = false;
};

}  // namespace tumbleyard
