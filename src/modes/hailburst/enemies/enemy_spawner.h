#pragma once

#include <limits>
#include <vector>

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "platform/base/math.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard::Hailburst {

class EnemyAllFactory;
class EnemyPoint;

// Makes a level's enemies and keeps the list of those that live.
class EnemySpawner : public Tracked, public IService {
public:
    void Construct(EnemyAllFactory& enemyAllFactory) { _enemyAllFactory = &enemyAllFactory; }

    void SpawnEnemies(const std::vector<EnemyPoint*>& points);
    // Lets go of the enemies still alive in a level that is going: they go with it, and end no fight.
    void ForgetEnemies();

    const std::vector<Ref<EnemyBase>>& ActiveEnemies() const { return _activeEnemies; }
    int CountActiveEnemies() const { return static_cast<int>(_activeEnemies.size()); }
    // Of the enemies that count, the one whose dartboard is nearest; the earlier one on a tie. One that has gone
    // counts for nothing.
    template <class Counts>
    EnemyBase* Nearest(Vec2 point, Counts counts) const {
        EnemyBase* nearest = nullptr;
        float shortest = std::numeric_limits<float>::infinity();
        for (EnemyBase* enemy : _activeEnemies) {
            if (!enemy) continue;
            const float distance = Distance(point, enemy->Dartboard().Position());
            if (distance < shortest && counts(*enemy)) {
                nearest = enemy;
                shortest = distance;
            }
        }
        return nearest;
    }

    Event<EnemyBase&> OnEnemySpawned;
    Event<> OnAllEnemyDeactivate;

private:
    void DeactivateEnemy(EnemyBase& enemy);

    EnemyAllFactory* _enemyAllFactory = nullptr;
    std::vector<Ref<EnemyBase>> _activeEnemies;
};

}  // namespace tumbleyard::Hailburst
