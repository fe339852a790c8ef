/*
 * Keeps a health value between 0 and the maximum and announces its changes and the death. Start
 * links the damage parts to this component, and damage, healing and instant death all go through
 * ChangeValue.
 */
#include "sandbox/simulation/health/health_component.h"

#include <algorithm>

#include "platform/content/fields.h"

namespace tumbleyard::Sandbox {

void HealthComponent::Describe(Fields& fields) {
    fields.Optional("maxHealth", _maxHealth);
    fields.Check("maxHealth", _maxHealth >= 0, "must not be negative");
    fields.Optional("healthParts", _healthParts);
    fields.Operation("DieImmediate", &HealthComponent::DieImmediate);
}

void HealthComponent::Start() {
    if (_healthParts.empty())
        for (DamageListener* part : GetObject().FindAllInChildren<DamageListener>(Among::All))
            _healthParts.emplace_back(part);
    for (DamageListener* part : _healthParts)
        if (part) part->Init(*this);
    _health = _maxHealth;
    _isAlive = _maxHealth > 0;
}

void HealthComponent::ChangeValue(int delta) {
    if (_health == 0) return;
    // With health 30 of 100, a delta of -50 becomes -30 and one of 90 becomes 70.
    _health += std::clamp(delta, -_health, _maxHealth - _health);
    if (_health == 0) {
        // Set before the event, so that OnDeath handlers already see a dead owner.
        _isAlive = false;
        OnDeath.Raise();
    }
    OnHealthChange.Raise(_health);
}

}  // namespace tumbleyard::Sandbox
