/*
 * Checks the level pools from content and draws the order of a world's levels from them. OfWorld
 * takes normal levels from a UniqueRandomLevelService, puts one heal level among them and ends
 * with a boss. The checks in Describe matter to the drawing, which picks from the pools without
 * testing for empty ones.
 */
#include "modes/hailburst/levels/level_plan.h"

#include <algorithm>

#include "modes/hailburst/levels/level.h"
#include "platform/content/fields.h"

namespace tumbleyard::Hailburst {

namespace {

bool AreDistinct(const LevelPool& levels) {
    for (auto level = levels.begin(); level != levels.end(); ++level)
        if (std::find(levels.begin(), level, *level) != level) return false;
    return true;
}

}  // namespace

void WorldData::Describe(Fields& fields) {
    fields.Required("countNormalLevel", CountNormalLevel);
    fields.Check("countNormalLevel", CountNormalLevel >= 0, "must not be negative");
    fields.Required("ratioNormalLevelsToHealLevel", RatioNormalLevelsToHealLevel);
    fields.Required("normalLevelPool", NormalLevelPool);
    fields.Check("normalLevelPool", CountNormalLevel == 0 || !NormalLevelPool.empty(), "must not be empty");
    // GetLevel counts uses per entry and drops the last level from a tie. If both tied entries
    // were the same level, nothing would be left to pick.
    fields.Check("normalLevelPool", AreDistinct(NormalLevelPool), "must not list a level twice");
    fields.Required("healLevelPool", HealLevelPool);
    fields.Check("healLevelPool", !HealLevelPool.empty(), "must not be empty");
    fields.Required("bossLevelPool", BossLevelPool);
    fields.Check("bossLevelPool", !BossLevelPool.empty(), "must not be empty");
}

int WorldData::NormalLevelsBeforeHeal() const {
    // The cast cuts off the fraction: a ratio of 0.5 with 5 normal levels gives 2, so the world
    // runs 2 normal, heal, 3 normal, boss.
    return static_cast<int>(RatioNormalLevelsToHealLevel * static_cast<float>(CountNormalLevel));
}

void AllLevelsData::Describe(Fields& fields) {
    fields.Required("tutorialLevelPool", TutorialLevelPool);
    fields.Check("tutorialLevelPool", !TutorialLevelPool.empty(), "must not be empty");
    fields.Required("worlds", Worlds);
    fields.Check("worlds", !Worlds.empty(), "must not be empty");
}

GenerationIteration GenerationIteration::OfWorld(const WorldData& world, RandomSource& random) {
    UniqueRandomLevelService normalLevels(random);
    normalLevels.AddLevels(world.NormalLevelPool);
    LevelPool levels;
    int normalCount = 0;
    for (; normalCount < world.NormalLevelsBeforeHeal(); ++normalCount) levels.push_back(normalLevels.GetLevel());
    levels.push_back(random.Pick(world.HealLevelPool));
    // Goes on from the same count, so the heal level does not use up a normal one.
    for (; normalCount < world.CountNormalLevel; ++normalCount) levels.push_back(normalLevels.GetLevel());
    levels.push_back(random.Pick(world.BossLevelPool));
    return {std::move(levels), IterationType::Normal};
}

void UniqueRandomLevelService::AddLevels(const LevelPool& levels) {
    for (const Template<Level>& level : levels) _levels.push_back({level});
}

Template<Level> UniqueRandomLevelService::GetLevel() {
    std::vector<Entry*> candidates;
    for (Entry& entry : _levels) {
        // Keeps the least used entries in one pass. With uses of 1, 0, 0 the first is collected,
        // the second clears it, and the third joins the second.
        if (!candidates.empty() && entry.uses < candidates.front()->uses) candidates.clear();
        if (candidates.empty() || entry.uses == candidates.front()->uses) candidates.push_back(&entry);
    }
    // Prevents a repeat where one round meets the next: with A and B used once each and B drawn
    // last, only A remains. A lone candidate stays, even if it was the last.
    if (candidates.size() > 1) std::erase_if(candidates, [this](Entry* entry) { return entry->level == _lastLevel; });

    Entry& picked = *_random.Pick(candidates);
    ++picked.uses;
    return _lastLevel = picked.level;
}

}  // namespace tumbleyard::Hailburst
