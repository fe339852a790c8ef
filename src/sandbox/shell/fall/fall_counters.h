#pragma once

#include "sandbox/shell/fall/bone_crashing.h"

namespace tumbleyard::Sandbox {

// Adds up the hits of a fall against the points that the course asks for.
//
// Fields: goalByLevelHeight (points for each unit of depth).
class FallLevelGoalCounter : public BoneHitListener {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    // Throws for negative points.
    void OnHit(float pointsForHit, float hitVelocity) override;

    Event<> OnProgressWasChangedEvent;
    float CurrentGoal = 0;
    float CurrentProgress = 0;
    bool IsGoalReached = false;

private:
    float _goalByLevelHeight = 0;
};

// Adds up the score of a fall.
class FallScoreCounter : public BoneHitListener {
public:
    // Throws for negative points.
    void OnHit(float pointsForHit, float hitVelocity) override;

    // Raised with the points just added.
    Event<float> OnAddScore;
    float CurrentScore = 0;
};

}  // namespace tumbleyard::Sandbox
