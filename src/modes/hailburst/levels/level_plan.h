#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/content/data_asset.h"
#include "platform/content/template.h"
#include "platform/scene/tracked.h"

namespace tumbleyard {
class Fields;
}

namespace tumbleyard::Hailburst {

class Level;

enum class IterationType { Tutorial, Normal };

using LevelPool = std::vector<Template<Level>>;

// What one world draws its levels from. It gets one heal level, and a boss level last.
struct WorldData {
    void Describe(Fields& fields);
    int NormalLevelsBeforeHeal() const;

    LevelPool NormalLevelPool;
    LevelPool HealLevelPool;
    LevelPool BossLevelPool;
    int CountNormalLevel = 0;
    // The share of the normal levels that come before the heal level.
    float RatioNormalLevelsToHealLevel = 0;
};

// The tutorial's levels and the worlds, in the order of play.
class AllLevelsData : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<WorldData> Worlds;
    LevelPool TutorialLevelPool;
};

// The levels of the tutorial or of one world, and how many of them have been taken.
class GenerationIteration : public Tracked {
public:
    GenerationIteration(LevelPool levels, IterationType type) : _levels(std::move(levels)), _type(type) {}
    static GenerationIteration OfWorld(const WorldData& world, RandomSource& random);

    IterationType GetIterationType() const { return _type; }
    const LevelPool& Levels() const { return _levels; }
    bool IsNotEmpty() const { return _counter < std::ssize(_levels); }
    int CurrentNumberLevel() const { return _counter; }
    const Template<Level>& GetLevel() { return _levels.at(_counter++); }

private:
    LevelPool _levels;
    IterationType _type;
    int _counter = 0;
};

// Draws among the least used levels, and avoids the same one twice in a row.
class UniqueRandomLevelService {
public:
    explicit UniqueRandomLevelService(RandomSource& random) : _random(random) {}

    void AddLevels(const LevelPool& levels);
    Template<Level> GetLevel();

private:
    struct Entry {
        Template<Level> level;
        int uses = 0;
    };

    RandomSource& _random;
    std::vector<Entry> _levels;
    Template<Level> _lastLevel;
};

}  // namespace tumbleyard::Hailburst
