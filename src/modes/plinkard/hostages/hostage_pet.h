#pragma once

#include <string_view>

#include "core/composition/lifecycle.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Animator;
}  // namespace tumbleyard

namespace tumbleyard::Plinkard {

// Drives the Animator below it: the pet calls for help now and then, until something else is played.
//
// Fields, in seconds: initHelpDelay (1.2), then minTimeBeforeHelp (4) to maxTimeBeforeHelp (8) between calls.
class HostagePetAnimator : public Component, public Core::IInitializable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

    void PlayIdle();
    void PlayFear() { Interrupt(_helpFear); }
    void PlayLevelCompleted() { Interrupt(_levelCompleted); }
    void PlayLevelFailed() { Interrupt(_levelFailed); }

private:
    static constexpr std::string_view _help = "help";
    static constexpr std::string_view _helpIdle = "help_idle";
    static constexpr std::string_view _helpFear = "help_fear";
    static constexpr std::string_view _levelCompleted = "level_complet";
    static constexpr std::string_view _levelFailed = "level_failed";

    void Interrupt(std::string_view trigger);
    Routine CallForHelp();

    float _initHelpDelay = 1.2f;
    float _minTimeBeforeHelp = 4;
    float _maxTimeBeforeHelp = 8;
    Ref<Animator> _animator;
    TaskHandle _idleStateCycle;
    bool _hasPlayedInitSequence = false;
};

// The pet of a hostage; it plays nothing once it has been switched off. Needs its animator beside it.
class HostagePet : public Component, public Core::IInitializable {
public:
    void Initialize() override;

    bool isActive() const { return GetObject().IsActiveSelf(); }
    void PlayIdle() { Play(&HostagePetAnimator::PlayIdle); }
    void PlayFear() { Play(&HostagePetAnimator::PlayFear); }
    void PlayLevelCompleted() { Play(&HostagePetAnimator::PlayLevelCompleted); }
    void PlayLevelFailed() { Play(&HostagePetAnimator::PlayLevelFailed); }

private:
    void Play(void (HostagePetAnimator::*animation)());

    Ref<HostagePetAnimator> _petAnimator;
};

}  // namespace tumbleyard::Plinkard
