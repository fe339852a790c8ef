/*
 * Ties a sound to animation states. At its first state change a player finds the
 * AudioAnimationLinker on the animator's object and keeps the service it gets there, so the
 * linker's Construct must have run by then. Entering a state plays the sound and, for a looping
 * state, starts a routine that repeats it. Leaving the state or destroying the player ends that
 * routine.
 */
#pragma once

#include "core/audio/audio_service.h"
#include "core/extensions/coroutine_extension.h"
#include "platform/animation/animator.h"
#include "platform/animation/state_behaviour.h"

namespace tumbleyard::Core {

// Sits beside an Animator, where its StateAudioPlayers find the audio service.
template <class TSoundType, class TMusicType>
class AudioAnimationLinker : public Component {
public:
    void Construct(AudioService<TSoundType, TMusicType>& service) { _service = service; }
    AudioService<TSoundType, TMusicType>& Service() const { return *_service; }

private:
    Ref<AudioService<TSoundType, TMusicType>> _service;
};

// Plays a sound when an animation state is entered, and again for every round of a looping state.
template <class TSound, class TMusic>
class StateAudioPlayer : public StateBehaviour {
public:
    void Describe(Fields& fields) override {
        StateBehaviour::Describe(fields);
        fields.Required("target", _target);
        fields.Optional("delayBeforePlay", _delayBeforePlay);
        fields.Optional("canBeLooped", _canBeLooped);
        fields.Optional("stopSoundOnExit", _stopSoundOnExit);
        fields.Optional("stopSoundOnDestroy", _stopSoundOnDestroy);
    }

    void OnStateEnter(Animator& animator, const AnimatorState& state) override {
        GetService(animator);
        // The service runs the routine, not this player, yet Loop uses the player's fields. That
        // is why OnDestroy has to stop it through Finish.
        if (state.loops && _canBeLooped) CoroutineExtension::Restart(Loop(state.Length()), *_service, _loopRoutine);
        PlaySound();
    }

    void OnStateExit(Animator& animator, const AnimatorState& /*state*/) override {
        GetService(animator);
        Finish(_stopSoundOnExit);
    }

    void OnDestroy() override { Finish(_stopSoundOnDestroy); }

    void PlaySound() { _service->PlaySound(_target, _delayBeforePlay); }
    void StopSound() { _service->StopSound(_target); }

private:
    void GetService(const Animator& animator) {
        if (!_service) _service = animator.GetObject().Get<AudioAnimationLinker<TSound, TMusic>>().Service();
    }

    void Finish(bool stopSound) {
        CoroutineExtension::Stop(_loopRoutine);
        // OnDestroy can come before any state was entered, when no service has been looked up yet.
        if (stopSound && _service) StopSound();
    }

    Routine Loop(float stateLength) {
        while (true) {
            // With a 2-second state, the sound is stopped 2 seconds after entry and played again a
            // frame later, with _delayBeforePlay applied once more.
            co_await Seconds(stateLength);
            StopSound();
            co_await NextFrame();
            PlaySound();
        }
    }

    TSound _target{};
    float _delayBeforePlay = 0;
    bool _canBeLooped = true;
    bool _stopSoundOnExit = true;
    bool _stopSoundOnDestroy = true;
    Ref<AudioService<TSound, TMusic>> _service;
    TaskHandle _loopRoutine;
};

}  // namespace tumbleyard::Core
