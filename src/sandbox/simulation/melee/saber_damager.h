#pragma once

#include "sandbox/simulation/melee/damagers.h"

namespace tumbleyard {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class MeleePickableWeapon;
class SpawnObjects;

// The trigger of a saber, which burns whatever it enters, hums while it is on and swishes when it is swung. The weapon
// above it needs an Animator with the parameter "open".
//
// Fields: source, the sounds playOn, playOff, playAllTime (the hum) and swipe, infelicity (the degrees of turn that
// make a swish) and delay (the seconds until the next), damageDelay, stampDelay, and its base's.
class SaberDamager : public MeleeDamager, public TriggerListener {
public:
    void Describe(Fields& fields) override;
    void Construct(SpawnObjects& spawnObjects);
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void On();
    void Off();

private:
    void Init() override;
    void Hum();

    float _delay = 1;
    float _infelicity = 50;
    const AudioClip* _playOn = nullptr;
    const AudioClip* _playOFF = nullptr;
    const AudioClip* _swipe = nullptr;
    const AudioClip* _playAllTime = nullptr;
    float _damageDelay = 0;
    float _stampDelay = 0;
    Ref<AudioSource> _source;

    double _lastStamp = 0;
    double _lastDamage = 0;
    float _lastAngel = 0;
    TaskHandle _pendingHum;
    TaskHandle _swish;
    Ref<Animator> _animator;
    Ref<MeleePickableWeapon> _meleePickableWeapon;
    Ref<const DestructableData> _lastData;
    Ref<SpawnObjects> _spawnObjects;
};

}  // namespace tumbleyard::Sandbox
