#pragma once

#include "core/composition/lifecycle.h"
#include "modes/plinkard/flow/background_image_setter.h"
#include "platform/scene/component.h"

namespace tumbleyard::Plinkard {

class BulletsPool;
class Character;
class CharacterService;
class EnemiesService;
class HostageService;
class LevelSwitcher;
class ObstacleService;
class PlayerInput;

enum class LevelState { Playing, Win, Lose };

// The root of a level: it starts the four services below it and decides between win and loss.
//
// Fields: backgroundType, bulletsForLevel (5), firstDelay (the seconds that the last bullet has to win the level).
class LevelService : public Component, public Core::IInitializable, public Core::IActivable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Activate() override { GetObject().SetActive(true); }
    void Deactivate() override { GetObject().SetActive(false); }
    void ConstructOld(LevelSwitcher& levelSwitcher, BulletsPool& bulletsPool, PlayerInput& input);

    Plinkard::BackgroundType BackgroundType() const { return _backgroundType; }
    int BulletsForLevel() const { return _bulletsForLevel; }
    LevelState State() const { return _levelState; }
    Character& GetCharacter() const;

    void StartBulletMiniGame();
    // Whichever of the two comes first decides the level.
    void CompleteLevel();
    void FailLevel();
    // Starts the wait after which the last bullet has lost the level.
    void PreFailLevel() { StartRoutine(LastBulletDelay()); }
    Routine LastBulletDelay();

private:
    bool TryFinish(LevelState result);

    float _firstDelay = 0;
    Plinkard::BackgroundType _backgroundType{};
    int _bulletsForLevel = 5;
    Ref<EnemiesService> _enemiesService;
    Ref<ObstacleService> _obstacleService;
    Ref<CharacterService> _characterService;
    Ref<HostageService> _hostageService;
    Ref<BulletsPool> _bulletsPool;
    Ref<LevelSwitcher> _levelSwitcher;
    Ref<PlayerInput> _input;
    LevelState _levelState = LevelState::Playing;
};

}  // namespace tumbleyard::Plinkard
