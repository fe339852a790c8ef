#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// An extra of a rig bone, which is started and switched with it.
class EnemyBoneComponent : public Component, public Core::IInitializable, public Core::IActivable {};

// While active, copies its own object's pose onto a bone after every physics step.
class EnemyBoneTransformProvider : public EnemyBoneComponent {
public:
    void Initialize() override {}
    void Activate() override;
    void Deactivate() override;

    void SetBone(Object& bone) { _bone = bone; }

private:
    Routine Track();

    Ref<Object> _bone;
    TaskHandle _tracking;
};

// A bone of one of the three sets of an EnemyBonesFacade.
class EnemyBoneBase : public Component, public Core::IInitializable, public Core::IActivable {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

private:
    std::vector<Ref<EnemyBoneComponent>> _extraComponents;
};

// Carries a physical bone's pose into the skeleton, through the SkeletonBone beside it.
class EnemyViewBone : public EnemyBoneBase {};

// A bone that physics moves. It drives its view bone, and hits whatever it falls on. Fields: pairBone.
class EnemyPhysicsBone : public EnemyBoneBase, public ContactListener {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnContactEnter(const Contact& contact) override;

    Object& PairBone() const { return *_pairBone; }

private:
    Ref<Object> _pairBone;
};

// A bone that the animation moves. It keeps its physical twin in the same pose. Fields: physicsBone.
class EnemyFollowBone : public EnemyBoneBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    Ref<EnemyPhysicsBone> _physicsBone;
};

// The body that takes the push when the rig turns physical.
class EnemyMainBone : public Component, public Core::IInitializable {
public:
    void Initialize() override;

    void SetVelocity(Vec2 velocity);

private:
    Ref<Rigidbody> _rigidbody2D;
};

}  // namespace tumbleyard::Plinkard
