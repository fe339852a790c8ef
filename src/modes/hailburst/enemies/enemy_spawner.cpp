/*
 * Creates an enemy for each point of a level and follows it through its OnDead until the list is
 * empty.
 */
#include "modes/hailburst/enemies/enemy_spawner.h"

#include "modes/hailburst/composition/factories.h"
#include "modes/hailburst/levels/level_markers.h"

namespace tumbleyard::Hailburst {

void EnemySpawner::SpawnEnemies(const std::vector<EnemyPoint*>& points) {
    for (const EnemyPoint* point : points) {
        EnemyBase& enemy = _enemyAllFactory->CreateEnemy(point->GetEnemyType(), point->GetObject());
        _activeEnemies.push_back(enemy);
        // Listens before announcing the enemy, so a death caused by a listener is still noticed.
        enemy.OnDead.Add(this, &EnemySpawner::DeactivateEnemy);
        OnEnemySpawned.Raise(enemy);
    }
}

void EnemySpawner::ForgetEnemies() {
    for (EnemyBase* enemy : _activeEnemies)
        if (enemy) enemy->OnDead.Remove(this);
    _activeEnemies.clear();
}

void EnemySpawner::DeactivateEnemy(EnemyBase& enemy) {
    enemy.OnDead.Remove(this);
    std::erase(_activeEnemies, &enemy);
    enemy.GetObject().Destroy();
    if (_activeEnemies.empty()) OnAllEnemyDeactivate.Raise();
}

}  // namespace tumbleyard::Hailburst
