/*
 * Starts three sets of bones and switches between them as one, and can separately take the weight
 * off named IK constraints. Initialize gathers the sets that later switches walk through, so it
 * must come before any change of mode. The physics and view sets go on and off together, and the
 * follow set is always switched the opposite way.
 */
#include "modes/plinkard/rig/enemy_bones_facade.h"

#include <algorithm>

#include "modes/plinkard/rig/enemy_bones.h"
#include "platform/animation/rig/ik_constraint.h"
#include "platform/animation/skeleton.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void EnemyBonesFacade::Describe(Fields& fields) {
    fields.Required("physicsRoot", _physicsRoot);
    fields.Required("viewRoot", _viewRoot);
    fields.Required("followBonesRoot", _followBonesRoot);
}

void EnemyBonesFacade::Initialize() {
    _viewBones = InitializeBelow(*_viewRoot);
    _physicsBones = InitializeBelow(*_physicsRoot);
    _followBones = InitializeBelow(*_followBonesRoot);
    _mainBone = _physicsRoot->FindInChildren<EnemyMainBone>();
    // The main bone is not an EnemyBoneBase, so InitializeBelow does not reach it and it is
    // started here.
    _mainBone->Initialize();
}

EnemyBonesFacade::Bones EnemyBonesFacade::InitializeBelow(const Object& root) {
    const auto bones = root.FindAllInChildren<EnemyBoneBase>();
    for (EnemyBoneBase* bone : bones) bone->Initialize();
    return {bones.begin(), bones.end()};
}

void EnemyBonesFacade::SetActivePhysicalBones(Vec2 mainBoneVelocity) {
    SetPhysical(true);
    // The push comes last, when the physics root is active and its bones are switched on.
    _mainBone->SetVelocity(mainBoneVelocity);
}

void EnemyBonesFacade::SetPhysical(bool isPhysical) {
    _physicsRoot->SetActive(isPhysical);
    _viewRoot->SetActive(isPhysical);
    _followBonesRoot->SetActive(!isPhysical);
    Switch(_physicsBones, isPhysical);
    Switch(_viewBones, isPhysical);
    Switch(_followBones, !isPhysical);
}

void EnemyBonesFacade::Switch(const Bones& bones, bool isActive) {
    for (EnemyBoneBase* bone : bones) isActive ? bone->Activate() : bone->Deactivate();
}

void IkDisabler::Describe(Fields& fields) {
    fields.Required("ids", _ids);
    fields.Required("animation", _animation);
    const auto exists = [this](const std::string& id) { return _animation->FindIkConstraint(id) != nullptr; };
    // The lookup goes through the skeleton, so the test is handed over as a callable instead of
    // being evaluated here.
    fields.CheckLoaded(
        "ids", [this, exists] { return std::ranges::all_of(_ids, exists); },
        "must name IK constraints of the skeleton");
}

void IkDisabler::DisableIk() {
    // The result is used without a null test, which relies on the check of the ids in Describe.
    for (const std::string& id : _ids) _animation->FindIkConstraint(id)->SetWeight(0);
}

}  // namespace tumbleyard::Plinkard
