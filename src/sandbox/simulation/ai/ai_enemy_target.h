#pragma once

#include "platform/scene/component.h"
#include "sandbox/simulation/ai/target_config.h"

namespace tumbleyard::Sandbox {

class AIEnemyHasher;
class AIEnemyMark;

// Offers a character or a vehicle to the enemies that are near and can see it.
//
// Fields: rayCastFrom, targetConfig, blockTriggerLayers (what blocks the sight), radiusToSetTrigger,
// radiusToRemoveTrigger, castDelay (seconds between two looks).
class AIEnemyTarget : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(AIEnemyHasher& aiEnemyHasher);
    void Update() override;
    void OnDestroy() override { StopCast(); }

    void StartCast() { _isCasting = true; }
    // Every enemy that is after it lets go.
    void StopCast();
    void TriggerEnemy(AIEnemyMark& mark) const;
    void RemoveTriggerEnemy(AIEnemyMark& mark) const;

private:
    void Cast(AIEnemyMark& mark) const;

    Ref<Object> _rayCastFrom;
    TargetConfig _targetConfig;
    LayerMask _blockTriggerLayers;
    float _radiusToSetTrigger = 0;
    float _radiusToRemoveTrigger = 0;
    float _castDelay = 0;
    Ref<AIEnemyHasher> _aiEnemyHasher;
    double _lastCastTime = 0;
    bool _isCasting = false;
};

}  // namespace tumbleyard::Sandbox
