#pragma once

#include <memory>

#include "platform/content/template.h"
#include "sandbox/simulation/ai/ai_base.h"

namespace tumbleyard::Sandbox {

class AIAttackConfig;
class AIMoveTowardTargetConfig;
class AIWanderConfig;
class BaseCharacter;
class PickableWeapon;

// The brain of a zombie: it wanders until it is given a target, walks up to that and beats it.
//
// Fields: the private members down to attackVehicleConfig, and its base's.
class AIZombie : public AIEnemy {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;

    void InitStateMachine() override;
    // Every change of target starts it wandering afresh.
    void SetTarget(const TargetConfig& config) override;

private:
    AIPattern MakePattern(const AIWanderConfig& wanderConfig, const AIMoveTowardTargetConfig& moveConfig,
                          const AIAttackConfig& attackConfig);
    void SwitchPattern(const AIPattern& pattern);
    // Along x; endless without a target.
    float TargetDistance() const;

    Ref<Object> _mainBodyTransform;
    Ref<BaseCharacter> _character;
    // Its hands.
    Template<PickableWeapon> pickableWeapon;
    Ref<Object> _weaponParent;
    Ref<AIWanderConfig> _wanderConfig;
    Ref<AIMoveTowardTargetConfig> _moveTowardTargetConfig;
    Ref<AIAttackConfig> _attackConfig;
    Ref<AIWanderConfig> _wanderVehicleConfig;
    Ref<AIMoveTowardTargetConfig> _moveTowardTargetVehicleConfig;
    Ref<AIAttackConfig> _attackVehicleConfig;

    std::vector<std::unique_ptr<AIState>> _states;
    AIPattern _characterPattern;
    AIPattern _vehiclePattern;
    Ref<PickableWeapon> _pickableWeaponInstance;
};

}  // namespace tumbleyard::Sandbox
