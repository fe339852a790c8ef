#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace tumbleyard::Sandbox {

// What a puzzle level's parts tell of, and what they do about it. The referee below brings the two sides together.
class IPuzzleLevelWinCondition {
public:
    virtual ~IPuzzleLevelWinCondition() = default;
    Event<> LevelWon;
};

class IPuzzleLevelLoseCondition {
public:
    virtual ~IPuzzleLevelLoseCondition() = default;
    Event<> LevelLost;
};

class IPuzzleLevelReviveCondition {
public:
    virtual ~IPuzzleLevelReviveCondition() = default;
    Event<> Revived;
};

class IPuzzleLevelWinReaction {
public:
    virtual ~IPuzzleLevelWinReaction() = default;
    virtual void OnLevelWin() = 0;
};

class IPuzzleLevelLoseReaction {
public:
    virtual ~IPuzzleLevelLoseReaction() = default;
    virtual void OnLevelLose() = 0;
};

class IPuzzleLevelReviveReaction {
public:
    virtual ~IPuzzleLevelReviveReaction() = default;
    virtual void OnRevive() = 0;
};

// The referee of a puzzle level: gathers, when it wakes, every condition and reaction in the scene, inactive ones too,
// and passes each outcome on to the reactions of its kind. A loss after a win counts for nothing.
class LevelEndConditions : public Component {
public:
    void Awake() override;

    void HandleLevelLose();
    void HandleLevelWin();
    void HandleRevive();

private:
    std::vector<IPuzzleLevelLoseCondition*> _loseConditions;
    std::vector<IPuzzleLevelWinCondition*> _winConditions;
    std::vector<IPuzzleLevelReviveCondition*> _reviveConditions;
    std::vector<IPuzzleLevelLoseReaction*> _loseReactions;
    std::vector<IPuzzleLevelWinReaction*> _winReactions;
    std::vector<IPuzzleLevelReviveReaction*> _reviveReactions;
    bool _levelWon = false;
};

}  // namespace tumbleyard::Sandbox
