/*
 * Makes the mode's objects from templates. The hero and the on-screen controls are instantiated by
 * the world itself, while levels and enemies go through the container.
 */
#include "modes/hailburst/composition/factories.h"

#include "modes/hailburst/composition/providers.h"
#include "modes/hailburst/enemies/enemy_base.h"
#include "modes/hailburst/hero/hero.h"
#include "modes/hailburst/input/input_window.h"
#include "modes/hailburst/levels/level.h"
#include "modes/hailburst/weapons/gun.h"
#include "platform/inject/container.h"

namespace tumbleyard::Hailburst {

Hero& HeroFactory::Create(const Template<Hero>& original) {
    Hero& hero = _diContainer.GetWorld().Instantiate(original);
    // Queued rather than injected at once, because bindings that the hero needs may still be
    // added. The gun is a separate entry with its own injection.
    _diContainer.QueueForInject(hero);
    _diContainer.QueueForInject(hero.GetGun());
    return hero;
}

Level& LevelFactoryService::CreateLevel(const Template<Level>& original) {
    return _diContainer.Instantiate(original);
}

EnemyAllFactory::EnemyAllFactory(Container& container, EnemiesProvider& enemiesProvider)
    : _diContainer(container), _enemiesProvider(enemiesProvider) {}

EnemyBase& EnemyAllFactory::CreateEnemy(EnemyType type, Object& parent) {
    // GetEnemy throws for an unlisted type before anything is made. Init follows the injection, so
    // it can use what was injected.
    EnemyBase& enemy = _diContainer.Instantiate(_enemiesProvider->GetEnemy(type), {.parent = &parent});
    enemy.Init();
    return enemy;
}

InputWindow& InputWindowFactory::Create() {
    return _world.Instantiate(_prefab);
}

}  // namespace tumbleyard::Hailburst
