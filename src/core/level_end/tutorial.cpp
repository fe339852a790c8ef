/*
 * Runs the how-to-play overlay. Initialize indexes the demonstrations by level and hides them
 * along with the overlay; TryPlayTutorial then opens the one for a level, if there is one, and the
 * close button hides both again.
 */
#include "core/level_end/tutorial.h"

#include "platform/animation/skeleton.h"
#include "platform/content/fields.h"

namespace tumbleyard::Core {

void TutorialPlayer::Describe(Fields& fields) {
    fields.Required("graphic", _graphic);
    fields.Required("animation", _animation);
}

void TutorialPlayer::Play() {
    _graphic->SetAnimation(1, *_animation, true);
}

void TutorialPlayer::SetShown(bool isShown) {
    // The graphic may sit on a different object from the player, so both are switched.
    _graphic->GetObject().SetActive(isShown);
    GetObject().SetActive(isShown);
}

void TutorialLevelPair::Describe(Fields& fields) {
    fields.Required("levelNumber", LevelNumber);
    fields.Required("player", Player);
}

void Tutorial::Describe(Fields& fields) {
    fields.Required("tutorialLevelMapping", _tutorialLevelMapping);
    fields.Operation("OnCloseButtonPressed", &Tutorial::OnCloseButtonPressed);
}

void Tutorial::Initialize() {
    for (const TutorialLevelPair& pair : _tutorialLevelMapping) {
        // If a level is listed twice, the later player is the one kept, though both are hidden.
        _tutorialPlayers[pair.LevelNumber] = pair.Player;
        pair.Player->Deactivate();
    }
    GetObject().SetActive(false);
}

void Tutorial::TryPlayTutorial(int levelNumber) {
    const auto found = _tutorialPlayers.find(levelNumber);
    // Level 7 and above are refused even when they are mapped, and a lower level without a
    // demonstration leaves the overlay closed.
    if (!TutorialIsAvailable(levelNumber) || found == _tutorialPlayers.end()) return;
    GetObject().SetActive(true);
    _currentPlayer = found->second;
    _currentPlayer->Activate();
    _currentPlayer->Play();
}

void Tutorial::OnCloseButtonPressed() {
    // There is no current player until a demonstration has been shown.
    if (_currentPlayer) _currentPlayer->Deactivate();
    GetObject().SetActive(false);
}

}  // namespace tumbleyard::Core
