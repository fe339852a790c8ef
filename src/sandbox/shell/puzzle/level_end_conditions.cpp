/*
 * Connects the conditions that end or revive a puzzle level with the parts that react. Awake walks
 * the scene once and keeps plain pointers, so parts created later are not included and gathered
 * ones must outlive their use here. Each handler then calls the reactions of its kind in the order
 * they were found.
 */
#include "sandbox/shell/puzzle/level_end_conditions.h"

namespace tumbleyard::Sandbox {
namespace {

template <class T>
std::vector<T*> FindInScene(const World& world) {
    std::vector<T*> found;
    for (const Object* root : world.Roots())
        for (T* each : root->FindAllInChildren<T>(Among::All)) found.push_back(each);
    return found;
}

}  // namespace

void LevelEndConditions::Awake() {
    _loseConditions = FindInScene<IPuzzleLevelLoseCondition>(GetWorld());
    _winConditions = FindInScene<IPuzzleLevelWinCondition>(GetWorld());
    _reviveConditions = FindInScene<IPuzzleLevelReviveCondition>(GetWorld());
    _loseReactions = FindInScene<IPuzzleLevelLoseReaction>(GetWorld());
    _winReactions = FindInScene<IPuzzleLevelWinReaction>(GetWorld());
    _reviveReactions = FindInScene<IPuzzleLevelReviveReaction>(GetWorld());
    // Subscribing comes after all six lists are filled, so an outcome raised from here on reaches
    // every gathered reaction.
    for (auto* condition : _loseConditions) condition->LevelLost.Add(this, &LevelEndConditions::HandleLevelLose);
    for (auto* condition : _winConditions) condition->LevelWon.Add(this, &LevelEndConditions::HandleLevelWin);
    for (auto* condition : _reviveConditions) condition->Revived.Add(this, &LevelEndConditions::HandleRevive);
}

void LevelEndConditions::HandleLevelLose() {
    if (_levelWon) return;
    for (auto* reaction : _loseReactions) reaction->OnLevelLose();
}

void LevelEndConditions::HandleLevelWin() {
    // Set before the reactions run, so that a loss raised by one of them is already ignored.
    _levelWon = true;
    for (auto* reaction : _winReactions) reaction->OnLevelWin();
}

void LevelEndConditions::HandleRevive() {
    for (auto* reaction : _reviveReactions) reaction->OnRevive();
}

}  // namespace tumbleyard::Sandbox
