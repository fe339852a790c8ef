#pragma once

#include <vector>

#include "modes/hailburst/enemies/enemy_type.h"
#include "platform/scene/component.h"

namespace tumbleyard::Hailburst {

class Bullet;
class CameraMover;
class EnemyBase;
class EnemyBullet;
class Explosion;
class Game;
class Hero;
class IceExplosion;
class InputWindow;
class LevelMap;
class LevelSwitcherView;
class LightningStrike;
class LoseView;
class PerksChooseWindow;
class PerksContainer;
class StatusWindow;
class TutorialView;
class WinWindow;

// Names the hero's template and the scene's game entry and camera.
class CoreProviders : public Component {
public:
    void Describe(Fields& fields) override;

    const Template<Hero>& GetHero() const { return _hero; }
    Game& GetGame() const { return *_game; }
    CameraMover& GetCameraMover() const { return *_cameraMover; }

private:
    Template<Hero> _hero;
    Ref<Game> _game;
    Ref<CameraMover> _cameraMover;
};

// Lists the enemy templates.
class EnemiesProvider : public Component {
public:
    void Describe(Fields& fields) override;

    // The first of that type. Throws when there is none.
    const Template<EnemyBase>& GetEnemy(EnemyType type) const;

private:
    std::vector<Template<EnemyBase>> _enemies;
};

// Names the templates of everything that is pooled.
class PoolsProvider : public Component {
public:
    void Describe(Fields& fields) override;

    const Template<Bullet>& GetBullet() const { return _bullet; }
    const Template<EnemyBullet>& GetEnemyBullet() const { return _enemyBullet; }
    const Template<Explosion>& GetExplosion() const { return _explosion; }
    const Template<IceExplosion>& GetIceExplosion() const { return _iceExplosion; }
    const Template<LightningStrike>& GetLightningStrike() const { return _lightningStrike; }

private:
    Template<Bullet> _bullet;
    Template<EnemyBullet> _enemyBullet;
    Template<Explosion> _explosion;
    Template<IceExplosion> _iceExplosion;
    Template<LightningStrike> _lightningStrike;
};

// Names what the services need from the scene.
class ServicesProvider : public Component {
public:
    void Describe(Fields& fields) override;

    PerksContainer& GetPerksContainer() const { return *_perksContainer; }

private:
    Ref<PerksContainer> _perksContainer;
};

// Names the scene's views, and the template of the on-screen controls.
class ViewProvider : public Component {
public:
    void Describe(Fields& fields) override;

    PerksChooseWindow& GetPerksChooseWindow() const { return *_perksChooseWindow; }
    WinWindow& GetWinWindow() const { return *_winWindow; }
    LoseView& GetLoseView() const { return *_loseView; }
    LevelSwitcherView& GetLevelSwitcherView() const { return *_levelSwitcherView; }
    LevelMap& GetLevelMap() const { return *_levelMap; }
    Template<InputWindow>& GetInputWindow() { return _inputWindow; }
    TutorialView& GetTutorialView() const { return *_tutorialView; }
    // Null in a scene without the debug overlays.
    StatusWindow* GetStatusWindow() const { return _statusWindow; }

private:
    Ref<PerksChooseWindow> _perksChooseWindow;
    Ref<WinWindow> _winWindow;
    Ref<LoseView> _loseView;
    Ref<LevelSwitcherView> _levelSwitcherView;
    Ref<LevelMap> _levelMap;
    Template<InputWindow> _inputWindow;
    Ref<TutorialView> _tutorialView;
    Ref<StatusWindow> _statusWindow;
};

}  // namespace tumbleyard::Hailburst
