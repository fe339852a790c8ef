#pragma once

#include <vector>

#include "core/composition/lifecycle.h"
#include "modes/plinkard/flow/points.h"
#include "platform/scene/component.h"

namespace tumbleyard::Core {
class GameFactory;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class LevelService;
class RagdollEnemy;

// Puts an enemy, facing the shooter, at each EnemyPoint below it, and wins the level when the last one dies.
class EnemiesService : public Component, public Core::IInitializable {
public:
    // The two templates of one kind of enemy, by the side that it faces.
    struct Variant {
        void Describe(Fields& fields);

        EnemyType Type{};
        Template<RagdollEnemy> LeftSided;
        Template<RagdollEnemy> RightSided;
    };

    void Describe(Fields& fields) override;
    void Construct(Core::GameFactory& gameFactory);
    void Initialize() override;
    void ConstructOld(LevelService& levelService);

    void EnemyDied(RagdollEnemy& enemy);
    const std::vector<Ref<RagdollEnemy>>& LivingEnemies() const { return _enemies; }

private:
    bool HasOneVariantPerMarker() const;

    std::vector<Variant> _enemiesList;
    Ref<LevelService> _levelService;
    Ref<Core::GameFactory> _gameFactory;
    std::vector<Ref<EnemyPoint>> _points;
    std::vector<Ref<RagdollEnemy>> _enemies;
};

}  // namespace tumbleyard::Plinkard
