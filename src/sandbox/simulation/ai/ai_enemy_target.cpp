/*
 * Looks from the eyes of each listed enemy to this target, once per cast delay while casting is
 * on. A look either gives the target to the enemy's mark, takes it back or leaves things as they
 * are. StopCast takes it back from all listed marks, and a mark that is after something else
 * ignores that.
 */
#include "sandbox/simulation/ai/ai_enemy_target.h"

#include "platform/content/fields.h"
#include "platform/physics/physics.h"
#include "sandbox/simulation/ai/ai_enemy_mark.h"

namespace tumbleyard::Sandbox {

void AIEnemyTarget::Describe(Fields& fields) {
    fields.Required("rayCastFrom", _rayCastFrom);
    fields.Required("targetConfig", _targetConfig);
    fields.Required("blockTriggerLayers", _blockTriggerLayers);
    fields.Required("radiusToSetTrigger", _radiusToSetTrigger);
    fields.Required("radiusToRemoveTrigger", _radiusToRemoveTrigger);
    fields.Required("castDelay", _castDelay);
}

void AIEnemyTarget::Construct(AIEnemyHasher& aiEnemyHasher) {
    _aiEnemyHasher = aiEnemyHasher;
}

void AIEnemyTarget::Update() {
    if (!_isCasting || Time().Now() < _lastCastTime + _castDelay) return;
    for (AIEnemyMark* mark : _aiEnemyHasher->GetAll()) Cast(*mark);
    _lastCastTime = Time().Now();
}

void AIEnemyTarget::StopCast() {
    _isCasting = false;
    if (!_aiEnemyHasher) return;
    for (AIEnemyMark* mark : _aiEnemyHasher->GetAll()) RemoveTriggerEnemy(*mark);
}

void AIEnemyTarget::TriggerEnemy(AIEnemyMark& mark) const {
    mark.AddTarget(_targetConfig);
}

void AIEnemyTarget::RemoveTriggerEnemy(AIEnemyMark& mark) const {
    mark.RemoveTarget(_targetConfig);
}

void AIEnemyTarget::Cast(AIEnemyMark& mark) const {
    const Vec2 eyes = mark.RaycastEndPoint().Position();
    const Vec2 way = _rayCastFrom->Position() - eyes;
    const float distance = Length(way);
    // The ray ends at the target, so what stands behind it doesn't hide it. Callers test the
    // distance first, which saves the cast for enemies out of range.
    const auto isHidden = [&] {
        return Use<Physics>().RaycastFirst(eyes, way, distance, _blockTriggerLayers).has_value();
    };

    const TargetConfig* current = mark.GetTargetConfig();
    if (current == &_targetConfig) {
        // With a set radius of 5 and a remove radius of 8, an enemy at 6 keeps this target but
        // would not pick it up. The gap stops flicker at the border.
        if (distance > _radiusToRemoveTrigger || isHidden()) RemoveTriggerEnemy(mark);
    } else if (!current || current->Priority < _targetConfig.Priority) {
        if (distance < _radiusToSetTrigger && !isHidden()) TriggerEnemy(mark);
    }
}

}  // namespace tumbleyard::Sandbox
