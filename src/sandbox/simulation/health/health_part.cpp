/*
 * Turns hits on a body or vehicle part into lost health for the shared HealthComponent, with
 * blood, cries and torn joints for bodies. A hit enters through ApplyDamage and is confirmed at
 * once or after the sprite has been cut; confirmed damage then goes to health and, separately, to
 * the joint. Init must run first, as it links the owner and works out the limits.
 */
#include "sandbox/simulation/health/health_part.h"

#include <algorithm>
#include <utility>

#include "core/saves/session_progress_service.h"
#include "platform/content/fields.h"
#include "platform/destruction/destructible_sprite.h"
#include "sandbox/simulation/character/character_bone.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/contracts/game_layers.h"
#include "sandbox/simulation/health/blood_emitter.h"
#include "sandbox/simulation/health/stamp.h"

namespace tumbleyard::Sandbox {

void HealthPart::Describe(Fields& fields) {
    fields.Optional("directDamage", _directDamage);
    fields.Optional("spawnBlood", _spawnBlood);
    fields.Optional("destructableData", _destructableData);
    fields.Optional("maxPercentDamage", _maxPercentDamage);
    fields.Optional("damageK", _damageK);
    fields.Optional("awaitSpriteModify", _awaitSpriteModify);
    fields.Optional("destructible", _destructible);
    // Init subscribes to the destructible without a check when this flag is on.
    fields.Check("awaitSpriteModify", !_awaitSpriteModify || _destructible, "needs a destructible");
    fields.Optional("destroyJoint", _destroyJoint);
    fields.Optional("originalDamagePercentToBreak", _originalDamagePercentToBreak);
    fields.Optional("joint", _joint2D);
    fields.Optional("spawnFountain", _spawnFountain);
}

void HealthPart::Construct(Core::SessionProgressService& sessionProgressService) {
    _sessionProgressService = &sessionProgressService;
}

void HealthPart::Init(HealthComponent& healthComponent) {
    DamageListener::Init(healthComponent);
    if (_spawnBlood) _bloodEmitter = GetObject().Find<BloodEmitter>();
    if (_awaitSpriteModify) _destructible->OnChange.Add(this, &HealthPart::OnSpriteModified);
    // Both limits are cut down to whole numbers: an owner with 100 health and a share of 0.5 gives
    // a cap of 50, and a break share of 0.25 then gives 12, not 12.5.
    _maxDamage = static_cast<int>(_maxPercentDamage * static_cast<float>(healthComponent.MaxHealth()));
    _maxBreakDamage = static_cast<int>(_originalDamagePercentToBreak * static_cast<float>(_maxDamage));
    if (_destructible && _sessionProgressService->IsSecretUnlocked()) _destructible->UseAlternativeMaterial();
}

void HealthPart::ApplyDamage(int value, const Object& from, bool force) {
    // Held back only while some of the sprite remains; OnSpriteModified confirms the hit later.
    // Only the position is kept, so the source object need not live until then.
    if (_awaitSpriteModify && !force && _destructible && _destructible->RemainingRatio() > 0) {
        _damageValue = value;
        _damageSource = from.Position();
    } else {
        ConfirmDamage(value, from.Position());
    }
}

void HealthPart::CriticalDamage() {
    if (_healthComponent && _joint2D) BreakJoint();
}

void HealthPart::OnSpriteModified() {
    // The stored value is cleared as it is taken, so a further change of the sprite does not apply
    // the same hit again.
    if (_damageValue > 0) ConfirmDamage(std::exchange(_damageValue, 0), _damageSource);
}

void HealthPart::ConfirmDamage(int value, Vec2 position) {
    if (!_healthComponent) return;
    // Read before the damage is applied, so the killing hit still brings blood and a cry.
    if (_healthComponent->IsAlive()) {
        ApplyDamageToHealth(value);
        if (_bloodEmitter) _bloodEmitter->SpawnBloodExplosion(position);
        // A wound is what makes the living cry out, in the voice of their catalogue entry.
        if (const CharacterBone* bone = GetObject().Find<CharacterBone>()) bone->Hit();
    }
    // Outside the check for life, so a dead body can still lose its limbs.
    if (_destroyJoint) ApplyDamageToJoint(value);
}

void HealthPart::ApplyDamageToHealth(int value) {
    if (_directDamage) {
        _healthComponent->ChangeValue(-value);
    } else if (_appliedDamage < _maxDamage) {
        // With a cap of 50 and a factor of 2, a first hit of 20 takes 40 and a second takes only
        // the 10 left. Further hits on this part then cost no health.
        const int damage =
            std::min(static_cast<int>(_damageK * static_cast<float>(value)), _maxDamage - _appliedDamage);
        _appliedDamage += damage;
        _healthComponent->ChangeValue(-damage);
    }
}

void HealthPart::ApplyDamageToJoint(int value) {
    if (!_joint2D) return;
    // Counts the raw hit, without the factor or the cap, so the joint can break after the part has
    // stopped costing health.
    _appliedJointDamage += value;
    if (_appliedJointDamage >= _maxBreakDamage) BreakJoint();
}

void HealthPart::BreakJoint() {
    OnTornOff();
    _joint2D->SetConnectedBody(nullptr);
    _joint2D->Remove();
    // Cleared so that later hits and CriticalDamage find no joint to break.
    _joint2D = nullptr;
}

void HealthPart::OnTornOff() {
    // Losing any such part kills the whole owner; if it is already dead, ChangeValue returns early
    // and OnDeath is not raised again.
    if (_healthComponent) _healthComponent->DieImmediate();
    if (_bloodEmitter && _spawnFountain) _bloodEmitter->SpawnFountain();
    GetObject().SetTag(GameTags::DEAD);
}

void VehicleHealthPart::Describe(Fields& fields) {
    fields.Optional("particle", _particle);
    fields.Optional("destructableData", _destructableData);
}

void VehicleHealthPart::ApplyDamage(int value, const Object& from, bool) {
    if (_healthComponent && _healthComponent->IsAlive()) _healthComponent->ChangeValue(-value);
    // The hit effect appears even when the vehicle is already dead.
    if (_particle) DIContainerRef::GetContainer().Instantiate(_particle, {.position = from.Position()});
}

}  // namespace tumbleyard::Sandbox
