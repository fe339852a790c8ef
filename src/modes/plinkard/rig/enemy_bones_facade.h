#pragma once

#include <string>
#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Skeleton;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class EnemyBoneBase;
class EnemyMainBone;

// Switches a skeleton between view mode, where the animation leads, and physical mode, where the bodies do.
//
// Fields: physicsRoot, viewRoot, followBonesRoot (the three sets of bones, all active as authored).
class EnemyBonesFacade : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void SetActiveViewBones() { SetPhysical(false); }
    void SetActivePhysicalBones(Vec2 mainBoneVelocity);

private:
    using Bones = std::vector<Ref<EnemyBoneBase>>;

    static Bones InitializeBelow(const Object& root);
    static void Switch(const Bones& bones, bool isActive);
    void SetPhysical(bool isPhysical);

    Ref<Object> _physicsRoot;
    Ref<Object> _viewRoot;
    Ref<Object> _followBonesRoot;
    Ref<EnemyMainBone> _mainBone;
    Bones _viewBones;
    Bones _physicsBones;
    Bones _followBones;
};

// Lets go of a skeleton's IK constraints, so that a ragdoll hangs limp. Fields: animation, ids (their names).
class IkDisabler : public Component {
public:
    void Describe(Fields& fields) override;

    void DisableIk();

private:
    std::vector<std::string> _ids;
    Ref<Skeleton> _animation;
};

}  // namespace tumbleyard::Plinkard
