#pragma once

#include "platform/scene/ref.h"
#include "sandbox/shell/progress/game_param.h"

namespace tumbleyard::Sandbox {

class GameBalance;
class GameParamFactory;
class GeneralDataHandler;

// Turns the player's experience into levels.
class PlayerLevelSystem : public Tracked {
public:
    void Construct(GameParamFactory& gameParamFactory, GeneralDataHandler& generalDataHandler);

    int Level() const { return _levelParam->ValueInt(); }
    // What has been gathered within the current level.
    int Experience() const { return _experienceParam->ValueInt(); }
    int ExperienceToNextLevel() const { return _experienceToNextLevel; }
    int CalculateExperienceForNextLevel(int level) const;
    // The share of a level that so much experience makes. A level below 0 stands for the current one.
    float GetExperienceProgressValue(float delta, int level) const;
    void AddExperience(int amount);

private:
    void TakeParams();
    void LevelUp();

    Ref<GameParamFactory> _gameParamFactory;
    const GameBalance* _gameBalance = nullptr;
    GameParam* _levelParam = nullptr;
    GameParam* _experienceParam = nullptr;
    int _experienceToNextLevel = 1;
};

}  // namespace tumbleyard::Sandbox
