/*
 * Enrols steps with the animation system while they are enabled, and works out their order.
 */
#include "platform/animation/rig/rig_step.h"

#include "platform/animation/animation_system.h"

namespace tumbleyard {

void RigStep::OnEnable() {
    Use<AnimationSystem>().Add(*this);
}

void RigStep::OnDisable() {
    Use<AnimationSystem>().Remove(*this);
}

int RigStep::RankOf(Stage stage, const Object* bone) {
    constexpr int kRanksPerStage = 1000;
    int depth = 0;
    // The bone itself counts, so a root in Constraints ranks 2001.
    for (; bone; bone = bone->Parent()) ++depth;
    return static_cast<int>(stage) * kRanksPerStage + depth;
}

}  // namespace tumbleyard
