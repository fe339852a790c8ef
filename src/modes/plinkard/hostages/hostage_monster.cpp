/*
 * Switches a hostage's monster between an idle animation on view bones and a ragdoll on physical
 * bones. Initialize has to come first, since it finds the components that the other methods use.
 */
#include "modes/plinkard/hostages/hostage_monster.h"

#include "modes/plinkard/rig/enemy_bones_facade.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"

namespace tumbleyard::Plinkard {

void HostageMonsterAnimator::Initialize() {
    _animator = GetObject().Get<Animator>();
}

void HostageMonsterAnimator::PlayIdle() {
    _animator->Play("idle");
}

void HostageMonsterAnimator::PlayDeath() {
    _animator->Play("animation");
}

void HostageMonster::Initialize() {
    _bonesFacade = GetObject().Get<EnemyBonesFacade>();
    _ikDisabler = GetObject().Get<IkDisabler>();
    _animator = GetObject().Get<HostageMonsterAnimator>();
    _renderer = GetObject().Get<Skeleton>();
    _bonesFacade->Initialize();
    // Sets the Animator that PlayIdle needs, so Activate must not be called earlier.
    _animator->Initialize();
    _bonesFacade->SetActiveViewBones();
}

void HostageMonster::Activate() {
    GetObject().SetActive(true);
    _animator->PlayIdle();
}

void HostageMonster::Show() {
    _renderer->SetVisible(true);
}

void HostageMonster::Hide() {
    // Affects only the drawing: the object stays active, so the ragdoll can be started while the
    // monster is hidden.
    _renderer->SetVisible(false);
}

void HostageMonster::ActivateRagdoll() {
    _animator->PlayDeath();
    _bonesFacade->SetActivePhysicalBones({});
    _ikDisabler->DisableIk();
}

}  // namespace tumbleyard::Plinkard
