/*
 * Turns bone hits into points and keeps two separate sums, one measured against the course's goal
 * and one for the score. Each sum is updated before its event is raised, because listeners read
 * the new value from the counter.
 */
#include "sandbox/shell/fall/fall_counters.h"

#include <stdexcept>

#include "platform/content/fields.h"
#include "sandbox/shell/fall/fall_course.h"

namespace tumbleyard::Sandbox {
namespace {

// Points scale with the squared speed: 2 points at 25 give 50. Negative points throw before either
// sum has changed.
float ScoreOf(float pointsForHit, float hitVelocity) {
    if (pointsForHit < 0) throw std::invalid_argument("Points count cant be less than zero");
    return pointsForHit * hitVelocity;
}

}  // namespace

void FallLevelGoalCounter::Describe(Fields& fields) {
    fields.Required("goalByLevelHeight", _goalByLevelHeight);
    fields.Check("goalByLevelHeight", _goalByLevelHeight > 0, "must be above 0");
}

void FallLevelGoalCounter::Start() {
    const Ref creator = GetWorld().FindFirst<FallLevelCreator>();
    CurrentGoal = _goalByLevelHeight * creator->LevelHeight;
    // Subscribing comes last, so no hit is measured against a goal still at 0, which would count
    // as reached. The height is the one FallLevelCreator sets in its Awake.
    BoneHitListener::Start();
}

void FallLevelGoalCounter::OnHit(float pointsForHit, float hitVelocity) {
    CurrentProgress += ScoreOf(pointsForHit, hitVelocity);
    IsGoalReached = CurrentGoal <= CurrentProgress;
    OnProgressWasChangedEvent.Raise();
}

void FallScoreCounter::OnHit(float pointsForHit, float hitVelocity) {
    const float added = ScoreOf(pointsForHit, hitVelocity);
    CurrentScore += added;
    OnAddScore.Raise(added);
}

}  // namespace tumbleyard::Sandbox
