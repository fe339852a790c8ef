#pragma once

#include <string>
#include <vector>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Animator;
class RootMotion;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// The names of the triggers of an animated-skeleton enemy. Where there are several, one is picked at random.
class AnimationNamesInspector : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<std::string> Fear;
    std::vector<std::string> Dance;
    std::vector<std::string> Win;
    std::string Idle;
    std::string Die;
};

// Drives an animated-skeleton enemy, which dances now and then while it idles.
//
// Fields: rootMotion, minAnimationInterval (3) and maxAnimationInterval (5), in real seconds between dances.
class EnemyAnimator : public Component, public Core::IInitializable, public Core::IActivable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Activate() override;
    void Deactivate() override;

    void PlayIdle();
    // Only an idle enemy takes fright.
    void PlayFear();
    void PlayWin();
    void PlayDie();

private:
    Routine DanceNowAndThen();

    Ref<RootMotion> _rootMotion;
    float _minAnimationInterval = 3;
    float _maxAnimationInterval = 5;
    Ref<Animator> _animator;
    Ref<AnimationNamesInspector> _names;
    TaskHandle _process;
    bool _isDied = false;
};

}  // namespace tumbleyard::Plinkard
