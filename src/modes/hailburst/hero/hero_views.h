#pragma once

#include <string_view>

#include "modes/hailburst/hero/side.h"
#include "platform/animation/animator.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// The names of the parameters in the hero's animation graph.
struct HeroAnimatorData {
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Turn = "Turn";
    static constexpr std::string_view IsRun = "isRun";
    static constexpr std::string_view IsAim = "isAim";
    static constexpr std::string_view Shoot = "Shoot";
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view Revival = "Revival";
};

// Tells the hero's animator what it is doing, and mirrors `skeletonMecanim` to turn it.
class HeroAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    void VeerView(Side side);
    void Run() { _animator->SetBool(HeroAnimatorData::IsRun, true); }
    void Idle() { _animator->SetBool(HeroAnimatorData::IsRun, false); }
    void StartAim() { _animator->SetBool(HeroAnimatorData::IsAim, true); }
    void StopAim() { _animator->SetBool(HeroAnimatorData::IsAim, false); }
    void Shoot() { _animator->SetTrigger(HeroAnimatorData::Shoot); }
    void Turn() { _animator->SetTrigger(HeroAnimatorData::Turn); }
    void Dead() { _animator->SetTrigger(HeroAnimatorData::Death); }
    void Revival() { _animator->SetTrigger(HeroAnimatorData::Revival); }
    // The poses of a jump are left to content, through HeroMovement's onJump and onLanding.
    void Jump() {}
    void Landing() {}
    void Fall() {}

private:
    Ref<Animator> _animator;
    Ref<Object> _skeletonMecanim;
    // The side that is shown.
    Side _initialSide = Side::Right;
};

// Shows the gear that perks give the hero.
class HeroPerksView : public Component {
public:
    void Describe(Fields& fields) override;

    void BalloonOn() { _ballonView->SetActive(true); }
    void BalloonOff() { _ballonView->SetActive(false); }
    void JetpackOn() { _jetpackView->SetActive(true); }
    void JetpackOff() { _jetpackView->SetActive(false); }

private:
    Ref<Object> _ballonView;
    Ref<Object> _jetpackView;
};

}  // namespace tumbleyard::Hailburst
