/*
 * Lays out the falling course at random and reports its end. The creator places blocks downwards
 * at even spacing and puts the finish at full depth. When a bone touches the finish, the goal
 * counter's state at that moment becomes the result.
 */
#include "sandbox/shell/fall/fall_course.h"

#include "platform/content/fields.h"
#include "platform/physics/collider.h"
#include "sandbox/shell/fall/fall_counters.h"

namespace tumbleyard::Sandbox {
namespace {

constexpr size_t kBlockKinds = 10;

}  // namespace

void FallLevelCreator::Describe(Fields& fields) {
    fields.Required("finishBlock", _finishBlock);
    fields.Required("blocks", _blocks);
    fields.Required("heightByLevel", _heightByLevel);
    fields.Required("distanceBetweenBlocks", _distanceBetweenBlocks);
    fields.Optional("maxXDelta", _maxXDelta);
    // GenerateLevel picks an index below ten whatever the length of the list, so a shorter list
    // would be read past its end.
    fields.Check("blocks", _blocks.size() >= kBlockKinds, "must list at least 10 templates");
    // With a distance of 0 the depth would never grow and the loop in GenerateLevel would not end.
    fields.Check("distanceBetweenBlocks", _distanceBetweenBlocks > 0, "must be above 0");
}

void FallLevelCreator::Awake() {
    LevelHeight = _heightByLevel;
    GenerateLevel();
}

void FallLevelCreator::GenerateLevel() {
    for (int block = 1;; ++block) {
        const float x = Rng().Range(-_maxXDelta, _maxXDelta);
        const auto angle = static_cast<float>(Rng().Range(0, 360));
        const float y = -static_cast<float>(block) * _distanceBetweenBlocks;
        // Stops at or below the finish, so no block overlaps its depth. With a height of 10 and a
        // distance of 3, blocks stand at -3, -6 and -9, and -12 ends the loop.
        if (y <= -LevelHeight) break;
        GetWorld().Instantiate(_blocks[Rng().Index(kBlockKinds)], {.position = Vec2{x, y}, .rotation = angle});
    }
    GetWorld().Instantiate(_finishBlock, {.position = Vec2{0, -LevelHeight}, .rotation = 0});
}

void FallLevelFinish::Awake() {
    _goalCounter = GetWorld().FindFirst<FallLevelGoalCounter>();
}

void FallLevelFinish::OnTriggerEnter(Collider& other) {
    // A body has many bones, so later ones are ignored, as are colliders whose object has no
    // BoneCrashing.
    if (_isLevelEnd || !other.GetObject().Find<BoneCrashing>()) return;
    OnEndLevelEvent.Raise(_goalCounter->IsGoalReached);
    _isLevelEnd = true;
}

}  // namespace tumbleyard::Sandbox
