/*
 * Connects clip drivers and rig steps to the world's animation and IK phases. Drivers run in the
 * order they were added, and the list tolerates changes during the pass; steps are kept sorted by
 * rank.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animation_mixer.h"
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/rig/aim_constraint.h"
#include "platform/animation/rig/ik_rig.h"
#include "platform/animation/rig/limb_solver.h"
#include "platform/animation/rig/root_motion.h"
#include "platform/animation/rig/skeleton_bone.h"
#include "platform/animation/skeleton.h"
#include "platform/content/type_registry.h"

namespace tumbleyard {

AnimationSystem::AnimationSystem(World& world) {
    world.On(Phase::Animation).Add(this, &AnimationSystem::Animate);
    world.On(Phase::Ik).Add(this, &AnimationSystem::AdjustRigs);
}

void AnimationSystem::RegisterTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorGraph, ClipPlayer, Animator, AnimationMixer, Skeleton>();
    types.Add<SkeletonBone, RootMotion, LimbSolver, AimConstraint, IkRig>();
}

void AnimationSystem::Remove(ClipDriver& driver) {
    // Erasing here would shift the entries under a running Animate and make it skip a driver.
    std::ranges::replace(_drivers, &driver, nullptr);
}

void AnimationSystem::Add(RigStep& step) {
    const int rank = step.Rank();
    // Goes behind steps of equal rank, so those run in the order they were added.
    _steps.insert(std::ranges::upper_bound(_steps, rank, {}, &RankedStep::rank), {rank, &step});
}

void AnimationSystem::Remove(RigStep& step) {
    std::erase_if(_steps, [&step](const RankedStep& ranked) { return ranked.step == &step; });
}

void AnimationSystem::Animate() {
    // Goes by index and rereads the size, because a driver added during the pass can move the
    // vector's storage; it still gets its turn in this pass.
    for (size_t i = 0; i < _drivers.size(); ++i)
        if (ClipDriver* driver = _drivers[i]) Guarded(driver, [driver] { driver->Animate(); });
    std::erase(_drivers, nullptr);
}

void AnimationSystem::AdjustRigs() {
    // Every step undoes before the first one adjusts, so no step works on top of another's
    // adjustment from the last frame.
    for (const RankedStep& ranked : _steps) ranked.step->Undo();
    for (const RankedStep& ranked : _steps) ranked.step->Adjust();
}

}  // namespace tumbleyard
