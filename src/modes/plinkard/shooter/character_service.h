#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Core {
class GameFactory;
}  // namespace tumbleyard::Core

namespace tumbleyard::Plinkard {

class BulletsPool;
class Character;
class LevelService;
class PlayerInput;

// Puts one of its shooters at the CharacterPoint below it, and hands it to the player.
class CharacterService : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(Core::GameFactory& gameFactory);

    void CreateCharacter(LevelService& level, BulletsPool& bulletsPool, PlayerInput& input);
    Character& CurrentCharacter() const { return *_currentCharacter; }

private:
    static Routine EnableNextFrame(Ref<PlayerInput> input);

    std::vector<Template<Character>> _characterPrefabs;
    Ref<Core::GameFactory> _gameFactory;
    Ref<Character> _currentCharacter;
};

}  // namespace tumbleyard::Plinkard
