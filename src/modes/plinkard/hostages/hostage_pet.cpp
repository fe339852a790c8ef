/*
 * Plays a pet's animations through triggers, with a routine that repeats the call for help while
 * the pet is idle. Other animations stop that routine, and PlayIdle starts it again.
 */
#include "modes/plinkard/hostages/hostage_pet.h"

#include "platform/animation/animator.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void HostagePetAnimator::Describe(Fields& fields) {
    fields.Optional("initHelpDelay", _initHelpDelay);
    fields.Optional("minTimeBeforeHelp", _minTimeBeforeHelp);
    fields.Optional("maxTimeBeforeHelp", _maxTimeBeforeHelp);
}

void HostagePetAnimator::Initialize() {
    _animator = GetObject().FindInChildren<Animator>();
    _hasPlayedInitSequence = false;
    PlayIdle();
}

void HostagePetAnimator::PlayIdle() {
    _animator->SetTrigger(_helpIdle);
    // Calling PlayIdle again during the cycle sets the trigger but keeps the running wait, so
    // there are never two loops.
    if (!_idleStateCycle.IsRunning()) _idleStateCycle = StartRoutine(CallForHelp());
}

void HostagePetAnimator::Interrupt(std::string_view trigger) {
    // Stopped first, or a later call for help would break into the new animation.
    _idleStateCycle.Stop();
    _animator->SetTrigger(trigger);
}

Routine HostagePetAnimator::CallForHelp() {
    while (true) {
        // By default the first call comes after 1.2 seconds and later ones after 4 to 8. The flag
        // outlives an interruption, so a pet that returns to idle after its first call waits the
        // longer time.
        const float wait =
            _hasPlayedInitSequence ? Rng().Range(_minTimeBeforeHelp, _maxTimeBeforeHelp) : _initHelpDelay;
        co_await Seconds(wait);
        _hasPlayedInitSequence = true;
        _animator->SetTrigger(_help);
    }
}

void HostagePet::Initialize() {
    _petAnimator = GetObject().Get<HostagePetAnimator>();
    _petAnimator->Initialize();
}

void HostagePet::Play(void (HostagePetAnimator::*animation)()) {
    if (isActive()) (*_petAnimator.*animation)();
}

}  // namespace tumbleyard::Plinkard
