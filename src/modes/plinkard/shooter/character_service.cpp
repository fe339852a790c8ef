/*
 * Places a randomly picked character at the level's character point and connects it to the
 * player's input. Construct comes before Initialize, which reads the level and pool stored by it,
 * and the input receives the character only when it is fully set up.
 */
#include "modes/plinkard/shooter/character_service.h"

#include "core/composition/game_factory.h"
#include "modes/plinkard/flow/player_input.h"
#include "modes/plinkard/shooter/character.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

void CharacterService::Describe(Fields& fields) {
    fields.Required("characterPrefabs", _characterPrefabs);
    fields.Check("characterPrefabs", !_characterPrefabs.empty(), "must name at least one template");
}

void CharacterService::Construct(Core::GameFactory& gameFactory) {
    _gameFactory = gameFactory;
}

void CharacterService::CreateCharacter(LevelService& level, BulletsPool& bulletsPool, PlayerInput& input) {
    const Ref<CharacterPoint> point = GetObject().FindInChildren<CharacterPoint>();
    _currentCharacter = _gameFactory->Create(Rng().Pick(_characterPrefabs), &GetObject());
    _currentCharacter->Construct(level, bulletsPool, point->GetPosition());
    _currentCharacter->Initialize();
    _currentCharacter->SetHandSelection(point->Type);
    input.SetCharacter(*_currentCharacter);
    // Input stays off for the rest of this frame and is enabled in the next one.
    input.SetState(InputState::Disable);
    StartRoutine(EnableNextFrame(input));
}

// The Ref is taken by value, so the coroutine holds its own handle after CreateCharacter has
// returned.
Routine CharacterService::EnableNextFrame(Ref<PlayerInput> input) {
    co_await NextFrame();
    input->SetState(InputState::Enable);
}

}  // namespace tumbleyard::Plinkard
