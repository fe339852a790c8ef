/*
 * Runs a saber: its sounds, its open animation, and the burns it leaves through its trigger. On
 * and Off are reached from the weapon's drag and drop events and from the laser sword's pick-up
 * and throw. Entering a collider other than the background can damage, stamp and spark, with
 * separate time limits on damage and stamps. Staying in the background serves to measure the swing
 * for the swish, so a scene without one has no swish.
 */
#include "sandbox/simulation/melee/saber_damager.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "sandbox/shell/camera/scripted_background.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/health/stamp.h"
#include "sandbox/simulation/melee/melee_weapons.h"

namespace tumbleyard::Sandbox {

namespace {

// Seconds from On to the start of the looping hum.
constexpr float kHumDelay = 1;
constexpr const char* kOpen = "open";

bool IsBackground(const Collider& collider) {
    return collider.GetObject().Find<ScriptedBackground>() != nullptr;
}

}  // namespace

void SaberDamager::Describe(Fields& fields) {
    MeleeDamager::Describe(fields);
    fields.Optional("delay", _delay);
    fields.Optional("infelicity", _infelicity);
    fields.Optional("playOn", _playOn);
    fields.Optional("playOff", _playOFF);
    fields.Optional("swipe", _swipe);
    fields.Optional("playAllTime", _playAllTime);
    fields.Optional("damageDelay", _damageDelay);
    fields.Optional("stampDelay", _stampDelay);
    fields.Required("source", _source);
}

void SaberDamager::Construct(SpawnObjects& spawnObjects) {
    _spawnObjects = spawnObjects;
}

// Both are looked up above this object. The weapon must be there, since its events are used at
// once, and On and Off need the animator.
void SaberDamager::Init() {
    _animator = GetObject().FindInParents<Animator>();
    _meleePickableWeapon = GetObject().FindInParents<MeleePickableWeapon>();
    _meleePickableWeapon->OnDragEvent.Add(this, &SaberDamager::On);
    _meleePickableWeapon->OnDropEvent.Add(this, &SaberDamager::Off);
}

void SaberDamager::On() {
    _source->PlayOneShot(_playOn);
    // On can come twice, by a pick-up and then a drag; stopping the earlier call restarts the wait
    // instead of leaving two hums pending.
    _pendingHum.Stop();
    _pendingHum = CallAfter(kHumDelay, [this] { Hum(); });
    _animator->SetBool(kOpen, true);
}

void SaberDamager::Hum() {
    _source->SetClip(_playAllTime);
    _source->SetLoop(true);
    _source->Play();
}

void SaberDamager::Off() {
    // Otherwise a saber switched off within the first second would start humming afterwards.
    _pendingHum.Stop();
    _source->SetLoop(false);
    // Stop comes before the closing sound, which it would otherwise cut short.
    _source->Stop();
    _source->PlayOneShot(_playOFF);
    _animator->SetBool(kOpen, false);
}

void SaberDamager::OnTriggerEnter(Collider& other) {
    const PickableWeaponData* data = _meleePickableWeapon->Data;
    // A weapon without an AuxiliaryClip does no burning at all: damage, stamp and particle are
    // skipped along with the sound.
    if (IsBackground(other) || !data || !data->AuxiliaryClip) return;
    _source->PlayOneShot(data->AuxiliaryClip);
    const Vec2 point = other.ClosestPoint(GetObject().Position());
    const double now = Time().Now();
    // The limit is shared by all targets. With a delay of 0.5, damage at 10.0 blocks any further
    // damage up to and including 10.5, whoever is touched.
    if (IDamagable* damagable = now > _lastDamage + _damageDelay ? FindDamagable(other) : nullptr) {
        // Kept for stamps made while damage is still waiting. Until a first receiver is found it
        // is null, and Wound leaves no mark.
        _lastData = damagable->GetDestructableData();
        damagable->ApplyDamage(data->Damage, GetObject(), true);
        _lastDamage = now;
    }
    if (now > _lastStamp + _stampDelay) {
        Wound(_lastData, point);
        _lastStamp = now;
    }
    _spawnObjects->CreateParticle(data->ParticleObject, point);
}

void SaberDamager::OnTriggerStay(Collider& other) {
    if (!IsBackground(other)) return;
    const float angle = _meleePickableWeapon->GetObject().Rotation();
    // _swish is an empty task that serves as a timer. While it runs the angle is followed, so the
    // next swing is measured from about where the wait ended.
    if (_swish.IsRunning()) {
        _lastAngel = angle;
    } else if (std::abs(DeltaAngle(_lastAngel, angle)) >= _infelicity) {
        _lastAngel = angle;
        _source->PlayOneShot(_swipe);
        _swish = CallAfter(_delay, [] {});
    }
}

}  // namespace tumbleyard::Sandbox
