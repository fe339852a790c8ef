#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Animator;
class Skeleton;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class EnemyBonesFacade;
class IkDisabler;

// Plays a monster's two states on the Animator beside it.
class HostageMonsterAnimator : public Component, public Core::IInitializable {
public:
    void Initialize() override;

    void PlayIdle();
    void PlayDeath();

private:
    Ref<Animator> _animator;
};

// The monster inside a hostage. Needs a Skeleton, an EnemyBonesFacade, an IkDisabler and its animator beside it.
class HostageMonster : public Component, public Core::IInitializable, public Core::IActivable {
public:
    void Initialize() override;
    void Activate() override;
    void Deactivate() override { GetObject().SetActive(false); }

    void Show();
    void Hide();
    void ActivateRagdoll();

private:
    Ref<EnemyBonesFacade> _bonesFacade;
    Ref<HostageMonsterAnimator> _animator;
    Ref<IkDisabler> _ikDisabler;
    Ref<Skeleton> _renderer;
};

}  // namespace tumbleyard::Plinkard
