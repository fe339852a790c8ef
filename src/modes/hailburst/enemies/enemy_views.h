#pragma once

#include <string_view>

#include "modes/hailburst/composition/activable_component.h"
#include "modes/hailburst/hero/side.h"
#include "modes/hailburst/views/trailing_bars.h"
#include "platform/animation/animator.h"
#include "platform/render/drawable.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

// An enemy's health, with a second bar that trails after it by `percent` of the maximum a second.
class EnemyHealthBar : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateSlider(int value, int maxValue);

private:
    void Update() override;

    TrailingBars _bars;
    float _percent = 0;
};

// Tells whether the renderer on its object is in view.
class VisibilityCheck : public Component, public VisibilityListener {
public:
    void OnBecameVisible() override { SetIsVisible(true); }
    void OnBecameInvisible() override { SetIsVisible(false); }

    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool isVisible) { _isVisible = isVisible; }

private:
    bool _isVisible = false;
};

// The names of the parameters in an enemy's animation graph.
struct EnemyAnimatorData {
    static constexpr std::string_view IdleHash = "isIdle";
    static constexpr std::string_view IsAimHash = "isAim";
    static constexpr std::string_view ShootHash = "Shoot";
};

// Tells an enemy's animator what it is doing, and mirrors `skeletonMecanim`, whose art faces `initialSide`, to turn it.
class EnemyAnimator : public ActivableComponent {
public:
    void Describe(Fields& fields) override;
    void Awake() override { _currentSide = _initialSide; }

    void Walk() { _animator->SetBool(EnemyAnimatorData::IdleHash, false); }
    void Idle() { _animator->SetBool(EnemyAnimatorData::IdleHash, true); }
    void StartAim() { _animator->SetBool(EnemyAnimatorData::IsAimHash, true); }
    void StopAim() { _animator->SetBool(EnemyAnimatorData::IsAimHash, false); }
    void Shoot() { _animator->SetTrigger(EnemyAnimatorData::ShootHash); }
    void Dead() { Deactivate(); }

    Side CurrentSide() const { return _currentSide; }
    void TurnView();
    // None leaves it as it is.
    void VeerView(Side side);
    void VeerView() { VeerView(_currentSide == Side::Left ? Side::Right : Side::Left); }

private:
    Ref<Animator> _animator;
    Ref<Object> _skeletonMecanim;
    Side _initialSide = Side::Right;
    Side _currentSide = Side::Right;
};

}  // namespace tumbleyard::Hailburst
