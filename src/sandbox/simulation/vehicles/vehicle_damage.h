#pragma once

#include "platform/physics/contact.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class ParticleSystem;
class Rigidbody;
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class DestructableData;
class HealthComponent;
class Stamp;

// Shows how badly a vehicle is damaged, and announces its end. Fields: the private members down to deathEffect.
// A sound source on the death effect's object sounds with it.
class Transport : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }
    void Start() override;

private:
    void OnHealthChange(int health);
    void OnDeath();

    Ref<HealthComponent> _healthComponent;
    bool _showDamageEffect = false;
    // The share of its health at and below which the damage shows.
    float _showEffectInRange = 0.5f;
    Ref<ParticleSystem> _damageEffect;
    bool _showDeathEffect = false;
    Ref<ParticleSystem> _deathEffect;
    SignalBus* _signalBus = nullptr;
};

// Hurts what the collider or body beside it rams, the more the faster.
//
// Fields: hitLimit (the squared speeds of impact that deal nothing and that deal damageLimit; there is no cap),
// damageLimit, stamp, destructableData, rigidbody (the vehicle's), minVelocity (a slower vehicle hurts nothing).
class VehicleDamager : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override;

    const DestructableData* GetDestructableData() const { return _destructableData; }
    void OnContactEnter(const Contact& contact) override;

private:
    Vec2 _hitLimit;
    int _damageLimit = 0;
    Ref<Stamp> _stamp;
    Ref<DestructableData> _destructableData;
    Ref<Rigidbody> _rigidbody2D;
    float _minVelocity = 0;
};

}  // namespace tumbleyard::Sandbox
