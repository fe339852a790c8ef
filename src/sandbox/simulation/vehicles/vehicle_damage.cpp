#include "sandbox/simulation/vehicles/vehicle_damage.h"

#include "platform/audio/audio_source.h"
#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/health/health_component.h"
#include "sandbox/simulation/health/stamp.h"

namespace tumbleyard::Sandbox {

void Transport::Describe(Fields& fields) {
    fields.Required("healthComponent", _healthComponent);
    fields.Optional("showDamageEffect", _showDamageEffect);
    fields.Optional("showEffectInRange", _showEffectInRange);
    fields.Optional("damageEffect", _damageEffect);
    fields.Check("showDamageEffect", !_showDamageEffect || _damageEffect, "needs a damageEffect");
    fields.Optional("showDeathEffect", _showDeathEffect);
    fields.Optional("deathEffect", _deathEffect);
    fields.Check("showDeathEffect", !_showDeathEffect || _deathEffect, "needs a deathEffect");
}

void Transport::Start() {
    _healthComponent->OnHealthChange.Add(this, &Transport::OnHealthChange);
    _healthComponent->OnDeath.Add(this, &Transport::OnDeath);
}

void Transport::OnHealthChange(int health) {
    if (!_showDamageEffect) return;
    if (_showEffectInRange < static_cast<float>(health) / static_cast<float>(_healthComponent->MaxHealth())) {
        _damageEffect->Stop();
    } else if (!_damageEffect->IsEmitting()) {
        _damageEffect->Play();
    }
}

void Transport::OnDeath() {
    if (_showDeathEffect) {
        _deathEffect->Play();
        if (AudioSource* bang = _deathEffect->GetObject().Find<AudioSource>()) bang->Play();
    }
    _signalBus->Fire<CarDestroySignal>();
    _healthComponent->OnHealthChange.Remove(this);
    _healthComponent->OnDeath.Remove(this);
}

void VehicleDamager::Describe(Fields& fields) {
    fields.Required("hitLimit", _hitLimit);
    fields.Check("hitLimit", _hitLimit.x < _hitLimit.y, "must have the lower speed first");
    fields.Required("damageLimit", _damageLimit);
    fields.Required("stamp", _stamp);
    fields.Required("destructableData", _destructableData);
    fields.Required("rigidbody", _rigidbody2D);
    fields.Optional("minVelocity", _minVelocity);
}

void VehicleDamager::OnContactEnter(const Contact& contact) {
    const Object& other = contact.OtherObject();
    if (other.Tag() == GameTags::DEAD || Length(_rigidbody2D->Velocity()) < _minVelocity) return;
    const float impact = SquaredLength(contact.relativeVelocity);
    auto* damagable = impact > _hitLimit.x ? FindDamagable(contact.other) : nullptr;
    if (!damagable) return;

    const float damage = (impact - _hitLimit.x) * static_cast<float>(_damageLimit) / (_hitLimit.y - _hitLimit.x);
    damagable->ApplyDamage(static_cast<int>(damage), GetObject(), false);
    _stamp->Execute(_destructableData, damagable->GetDestructableData(), contact.point);
}

}  // namespace tumbleyard::Sandbox
