/*
 * Declares the generator that owns the plan of a run, keeps hold of the level in play and
 * announces each step through its events.
 */
#pragma once

#include <vector>

#include "modes/hailburst/levels/level.h"
#include "modes/hailburst/levels/level_plan.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/tracked.h"

namespace tumbleyard {
class RandomSource;
}

namespace tumbleyard::Hailburst {

class AllServices;
class LevelFactoryService;

// Plans a run and builds its levels, one at a time.
class LevelsGenerator : public Tracked {
public:
    // Only a reference is kept, so the random source must outlive the generator.
    explicit LevelsGenerator(RandomSource& random) : _random(random) {}
    void Construct(AllLevelsData& allLevelsData, AllServices& allServices);

    void PreGenerateLevels(bool isTutorial);
    void GenerateLevel();
    void SwitchNextLevel();

    // Throws std::out_of_range before PreGenerateLevels has filled the list, and again once
    // OnAllFinished has been raised.
    GenerationIteration& CurrentIteration() { return _iterations.at(_iterationCounter); }
    Level* CurrentLevel() const { return _currentLevel; }
    // The number of the current level within its iteration, from 1.
    int LevelCounter() const { return _levelCounter; }

    Event<Level&> OnGenerateLevel;
    Event<LevelType> OnLevelFinished;
    Event<IterationType> OnSetNewIteration;
    // Raised instead of building another level, so the generator itself leaves the last level in
    // place.
    Event<> OnAllFinished;

private:
    void FinishLevel(Level& level);

    RandomSource& _random;
    Ref<AllLevelsData> _allLevelsData;
    LevelFactoryService* _levelFactoryService = nullptr;
    std::vector<GenerationIteration> _iterations;
    Ref<Level> _currentLevel;
    // Index into `_iterations`; it equals the size of the list once the run is over.
    size_t _iterationCounter = 0;
    int _levelCounter = 0;
};

}  // namespace tumbleyard::Hailburst
