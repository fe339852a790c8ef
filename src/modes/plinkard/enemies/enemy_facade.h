#pragma once

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Rigidbody;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

class EnemyAnimator;
class EnemyAudioFacade;
class EnemyBonesFacade;
class IkDisabler;

// The ghost that rises from a body once it lies still.
//
// Fields: mainBoneBody, bodyMiddle, bodyVelocityTolerance (0.01), initDelay (0.1 seconds).
class GhostAnimation : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override { GetObject().SetActive(false); }

    // The ghost is hidden meanwhile, so another component runs this.
    Routine ActivateWhenBodyStops();

private:
    Ref<Rigidbody> _mainBoneBody;
    Ref<Object> _bodyMiddle;
    float _bodyVelocityTolerance = 0.01f;
    float _initDelay = 0.1f;
};

// An enemy made of an animated skeleton and a rig, for whoever wants one in place of a RagdollEnemy.
class EnemyFacade : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void ActivateRagdoll(Vec2 velocity);
    void ActivateGhost();
    void PlayWinAnimation();
    void PlayFearAnimation();
    void PlayIdleAnimation();
    void OnEnemyShot();

private:
    Ref<EnemyBonesFacade> _bones;
    Ref<IkDisabler> _ikDisabler;
    Ref<EnemyAnimator> _animator;
    Ref<GhostAnimation> _ghost;
    Ref<EnemyAudioFacade> _audioFacade;
};

}  // namespace tumbleyard::Plinkard
