#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class DamageListener;

// The health of a character or vehicle, which the damage listeners on and below its object take away.
//
// Fields: maxHealth, healthParts (all listeners below it when left out).
class HealthComponent : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    int MaxHealth() const { return _maxHealth; }
    int Health() const { return _health; }
    bool IsAlive() const { return _isAlive; }

    // The dead stay dead.
    void ChangeValue(int delta);
    void ApplyDamage(int value) { ChangeValue(-value); }
    void Heal(int value) { ChangeValue(value); }
    void DieImmediate() { ChangeValue(-_maxHealth); }

    // With the new health; at a death it comes after OnDeath.
    Event<int> OnHealthChange;
    Event<> OnDeath;

private:
    std::vector<Ref<DamageListener>> _healthParts;
    int _maxHealth = 100;
    int _health = 0;
    bool _isAlive = false;
};

// A part through which a HealthComponent takes damage.
class DamageListener : public Component {
public:
    virtual void Init(HealthComponent& healthComponent) { _healthComponent = healthComponent; }

protected:
    // None until the owner has started.
    Ref<HealthComponent> _healthComponent;
};

}  // namespace tumbleyard::Sandbox
