/*
 * Keeps the list of enemies that targets look through, and hands a target on to the brain. A mark
 * joins the list in Start and leaves it on death or destruction. The brain copies the config,
 * while the mark refers to the original.
 */
#include "sandbox/simulation/ai/ai_enemy_mark.h"

#include "platform/content/fields.h"
#include "sandbox/simulation/ai/ai_base.h"
#include "sandbox/simulation/health/health_component.h"

namespace tumbleyard::Sandbox {

void AIEnemyHasher::AddEnemy(AIEnemyMark& mark) {
    _enemies.emplace_back(mark);
}

void AIEnemyHasher::RemoveEnemy(const AIEnemyMark& mark) {
    std::erase(_enemies, &mark);
}

void AIEnemyMark::Describe(Fields& fields) {
    fields.Required("aiEnemy", _aiEnemy);
    fields.Required("raycastEndPoint", _raycastEndPoint);
    fields.Required("healthComponent", _healthComponent);
}

void AIEnemyMark::Start() {
    _healthComponent->OnDeath.Add(this, &AIEnemyMark::Unregister);
    _enemyHasher->AddEnemy(*this);
}

void AIEnemyMark::AddTarget(const TargetConfig& config) {
    _targetConfig = config;
    _aiEnemy->SetTarget(config);
}

void AIEnemyMark::RemoveTarget(const TargetConfig& config) {
    // Compared by address, so a target that was replaced can't clear the newer one.
    if (GetTargetConfig() != &config) return;
    _targetConfig = nullptr;
    _aiEnemy->SetTarget({});
}

void AIEnemyMark::Unregister() {
    // A second call, on destruction after death, finds nothing to erase.
    if (_enemyHasher) _enemyHasher->RemoveEnemy(*this);
}

}  // namespace tumbleyard::Sandbox
