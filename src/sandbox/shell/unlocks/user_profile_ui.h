#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tumbleyard {
class Slider;
class Text;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class GameParam;
class GameParamFactory;
class PlayerLevelSystem;

namespace NumberConverter {

// From a thousand up in short: 1.5K, 2.3M, 1.0B.
std::string ConvertToString(int number);

}  // namespace NumberConverter

// Shows the player's level, experience and balance. Fields: softValue and level (texts), levelProgress (a slider).
class UserProfileUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(PlayerLevelSystem& playerLevelSystem, GameParamFactory& gameParamFactory);
    void Start() override;

private:
    void TakeParams();
    void Redraw();

    Ref<Text> _softValue;
    Ref<Text> _level;
    Ref<Slider> _levelProgress;

    PlayerLevelSystem* _playerLevelSystem = nullptr;
    Ref<GameParamFactory> _gameParamFactory;
    GameParam* _softParam = nullptr;
    GameParam* _experienceParam = nullptr;
    GameParam* _levelParam = nullptr;
};

}  // namespace tumbleyard::Sandbox
