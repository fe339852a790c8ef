#pragma once

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

class AIEnemy;
class AIEnemyMark;
class HealthComponent;
struct TargetConfig;

// The living enemies of the scene, in the order they started.
class AIEnemyHasher : public Tracked {
public:
    const std::vector<Ref<AIEnemyMark>>& GetAll() const { return _enemies; }
    void AddEnemy(AIEnemyMark& mark);
    void RemoveEnemy(const AIEnemyMark& mark);

private:
    std::vector<Ref<AIEnemyMark>> _enemies;
};

// Lets targets find an enemy for as long as it lives, and keeps the one it is after.
//
// Fields: aiEnemy, raycastEndPoint (its eyes), healthComponent.
class AIEnemyMark : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(AIEnemyHasher& enemyHasher) { _enemyHasher = enemyHasher; }
    void Start() override;
    void OnDestroy() override { Unregister(); }

    Object& RaycastEndPoint() const { return *_raycastEndPoint; }
    // None while the enemy is free.
    const TargetConfig* GetTargetConfig() const { return _targetConfig; }
    bool HasTarget() const { return GetTargetConfig() != nullptr; }

    void AddTarget(const TargetConfig& config);
    // Does nothing unless that is its target.
    void RemoveTarget(const TargetConfig& config);

private:
    void Unregister();

    Ref<AIEnemy> _aiEnemy;
    Ref<Object> _raycastEndPoint;
    Ref<HealthComponent> _healthComponent;
    Ref<AIEnemyHasher> _enemyHasher;
    Ref<const TargetConfig> _targetConfig;
};

}  // namespace tumbleyard::Sandbox
