/*
 * Builds two sets of wander, chase and attack states, one tuned for characters and one for
 * vehicles, and loads one set at a time into the state machine. A new target is stored first, then
 * the set for its type is loaded, beginning with wandering. The states refer to the stored target,
 * so they follow a change without being rebuilt. InitStateMachine has to run before SetTarget,
 * because it creates the machine that SetTarget refills.
 */
#include "sandbox/simulation/ai/ai_zombie.h"

#include <limits>

#include "platform/content/fields.h"
#include "sandbox/simulation/ai/zombie_states.h"
#include "sandbox/simulation/character/base_character.h"
#include "sandbox/simulation/contracts/di_container_ref.h"
#include "sandbox/simulation/contracts/i_input_listener.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {

void AIZombie::Describe(Fields& fields) {
    AIEnemy::Describe(fields);
    fields.Required("mainBodyTransform", _mainBodyTransform);
    fields.Required("character", _character);
    fields.Required("pickableWeapon", pickableWeapon);
    fields.Required("weaponParent", _weaponParent);
    fields.Required("wanderConfig", _wanderConfig);
    fields.Required("moveTowardTargetConfig", _moveTowardTargetConfig);
    fields.Required("attackConfig", _attackConfig);
    fields.Required("wanderVehicleConfig", _wanderVehicleConfig);
    fields.Required("moveTowardTargetVehicleConfig", _moveTowardTargetVehicleConfig);
    fields.Required("attackVehicleConfig", _attackVehicleConfig);
}

void AIZombie::OnDestroy() {
    // Once thrown out, the weapon is no longer below the zombie.
    if (_pickableWeaponInstance) _pickableWeaponInstance->GetObject().Destroy();
}

void AIZombie::InitStateMachine() {
    // The weapon comes before the patterns, since the attack states are built with a reference to
    // it. It stays inactive until an attack state is entered.
    _pickableWeaponInstance = DIContainerRef::GetContainer().Instantiate(pickableWeapon);
    _pickableWeaponInstance->Init();
    _pickableWeaponInstance->GetObject().SetParent(_weaponParent);
    _pickableWeaponInstance->GetObject().SetActive(false);

    // A decision delay of 0 matters to SwitchPattern: with a delay, SetState could refuse the
    // default state just after the old one was cleared, leaving the brain with none.
    _fsm.emplace(Time(), 0);
    _characterPattern = MakePattern(*_wanderConfig, *_moveTowardTargetConfig, *_attackConfig);
    _vehiclePattern = MakePattern(*_wanderVehicleConfig, *_moveTowardTargetVehicleConfig, *_attackVehicleConfig);
    SwitchPattern(_characterPattern);
    _character->OnDie().Add(this, [this] {
        Pause();
        // Hands that were armed at that moment would still hurt whoever steps on the body.
        _inputListener->StopAttack();
    });
}

void AIZombie::SetTarget(const TargetConfig& config) {
    AIEnemy::SetTarget(config);
    // An emptied target has the type None and so gets the character pattern.
    SwitchPattern(config.TargetType == TargetType::Vehicle ? _vehiclePattern : _characterPattern);
}

AIPattern AIZombie::MakePattern(const AIWanderConfig& wanderConfig, const AIMoveTowardTargetConfig& moveConfig,
                                const AIAttackConfig& attackConfig) {
    // The states live in _states through unique pointers, so the raw pointers in the transitions
    // hold when the vector grows.
    const auto keep = [this](std::unique_ptr<AIState> state) { return _states.emplace_back(std::move(state)).get(); };
    Object& body = *_mainBodyTransform;
    AIState* wander = keep(std::make_unique<AIWanderState>(body, *_inputListener, wanderConfig));
    AIState* move = keep(std::make_unique<AIMoveTowardTargetState>(body, *_inputListener, moveConfig, _targetConfig));
    AIState* attack = keep(std::make_unique<AIAttackState>(body, *_inputListener, attackConfig, *_character,
                                                           *_pickableWeaponInstance, _targetConfig));

    // The conditions outlive this call. They refer to the config assets themselves, not to local
    // copies, so those assets must stay loaded.
    const auto sees = [this, &moveConfig] { return TargetDistance() <= moveConfig.DistanceToFollowTarget; };
    const auto reaches = [this, &attackConfig] {
        return TargetDistance() <= attackConfig.AttackDistance + _targetConfig.Width / 2;
    };
    // StopAttackOffset keeps the zombie from switching to and fro at the edge of its reach. With
    // an attack distance of 1, a width of 2 and an offset of 0.5, it attacks from 1 + 1 = 2 and
    // chases again only beyond 2.5.
    const auto lost = [this, &attackConfig] {
        return TargetDistance() > attackConfig.StopAttackOffset + attackConfig.AttackDistance + _targetConfig.Width / 2;
    };

    AIPattern pattern;
    pattern.AddTransition({wander, move, sees});
    pattern.AddTransition({move, attack, reaches});
    pattern.AddTransition({attack, move, lost});
    pattern.SetDefaultState(*wander);
    return pattern;
}

void AIZombie::SwitchPattern(const AIPattern& pattern) {
    // Clearing leaves the old state through its OnExit, so even loading the same pattern again
    // restarts it.
    ClearTransitions();
    for (const Transition& transition : pattern.Transitions()) AddTransition(transition);
    _fsm->SetState(*pattern.DefaultState());
}

float AIZombie::TargetDistance() const {
    // Infinity fails the tests for seeing and reaching with any finite limit, so no separate check
    // for a missing target is needed there.
    if (!_targetConfig.TargetTransform) return std::numeric_limits<float>::infinity();
    return std::abs(_targetConfig.TargetTransform->Position().x - _mainBodyTransform->Position().x);
}

}  // namespace tumbleyard::Sandbox
