#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/physics/contact.h"

namespace tumbleyard::Sandbox {

class FallLevelGoalCounter;

// Builds a random course of blocks below the origin, with the finish at its bottom.
//
// Fields: finishBlock, blocks (the first ten are used), heightByLevel, distanceBetweenBlocks, maxXDelta.
class FallLevelCreator : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void GenerateLevel();

    float LevelHeight = 0;

private:
    Template<> _finishBlock;
    std::vector<Template<>> _blocks;
    float _heightByLevel = 0;
    float _distanceBetweenBlocks = 0;
    float _maxXDelta = 0;
};

// Ends the fall when the first scoring bone enters its trigger.
class FallLevelFinish : public Component, public TriggerListener {
public:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    // Raised once, with whether the goal was reached.
    Event<bool> OnEndLevelEvent;

private:
    Ref<FallLevelGoalCounter> _goalCounter;
    bool _isLevelEnd = false;
};

}  // namespace tumbleyard::Sandbox
