#pragma once

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/enemies/enemy_type.h"
#include "platform/scene/component.h"

namespace tumbleyard {
class Container;
}

namespace tumbleyard::Hailburst {

class EnemiesProvider;
class EnemyBase;
class Hero;
class InputWindow;
class Level;

// Makes the hero while the installers are still binding.
class HeroFactory {
public:
    explicit HeroFactory(Container& container) : _diContainer(container) {}

    Hero& Create(const Template<Hero>& original);

private:
    Container& _diContainer;
};

// Makes injected copies of level templates.
class LevelFactoryService : public IService {
public:
    explicit LevelFactoryService(Container& container) : _diContainer(container) {}

    Level& CreateLevel(const Template<Level>& original);

private:
    Container& _diContainer;
};

// Makes enemies that are ready to fight.
class EnemyAllFactory {
public:
    EnemyAllFactory(Container& container, EnemiesProvider& enemiesProvider);

    EnemyBase& CreateEnemy(EnemyType type, Object& parent);

private:
    Container& _diContainer;
    Ref<EnemiesProvider> _enemiesProvider;
};

// Makes the on-screen controls.
class InputWindowFactory : public IService {
public:
    explicit InputWindowFactory(World& world) : _world(world) {}
    void Construct(const Template<InputWindow>& prefab) { _prefab = prefab; }

    InputWindow& Create();

private:
    World& _world;
    Template<InputWindow> _prefab;
};

}  // namespace tumbleyard::Hailburst
