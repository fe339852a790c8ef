/*
 * Lays out a run as a list of iterations, an optional tutorial and then one per world, and builds
 * their levels one after another. PreGenerateLevels has to come first, because the other steps
 * read the current iteration. A finished level is only reported; moving on takes a separate call
 * to SwitchNextLevel.
 */
#include "modes/hailburst/levels/levels_generator.h"

#include "modes/hailburst/composition/all_services.h"
#include "modes/hailburst/composition/factories.h"

namespace tumbleyard::Hailburst {

void LevelsGenerator::Construct(AllLevelsData& allLevelsData, AllServices& allServices) {
    _allLevelsData = allLevelsData;
    _levelFactoryService = allServices.GetService<LevelFactoryService>();
}

void LevelsGenerator::PreGenerateLevels(bool isTutorial) {
    _iterationCounter = 0;
    _levelCounter = 0;
    _iterations.clear();
    if (isTutorial) _iterations.emplace_back(_allLevelsData->TutorialLevelPool, IterationType::Tutorial);
    for (const WorldData& world : _allLevelsData->Worlds)
        _iterations.push_back(GenerationIteration::OfWorld(world, _random));
    // The list needs at least one entry by now, as CurrentIteration throws on an empty one.
    OnSetNewIteration.Raise(CurrentIteration().GetIterationType());
}

void LevelsGenerator::GenerateLevel() {
    Level& level = _levelFactoryService->CreateLevel(CurrentIteration().GetLevel());
    level.Initialize();
    level.OnFinished.Add(this, &LevelsGenerator::FinishLevel);
    if (_currentLevel) {
        _currentLevel->Dispose();
        _currentLevel->GetObject().Destroy();
    }
    _currentLevel = level;
    ++_levelCounter;
    OnGenerateLevel.Raise(level);
}

void LevelsGenerator::SwitchNextLevel() {
    if (!CurrentIteration().IsNotEmpty()) {
        _levelCounter = 0;
        // With a tutorial and two worlds there are three iterations, so the run ends when the
        // counter reaches 3.
        if (++_iterationCounter == _iterations.size()) return OnAllFinished.Raise();
        OnSetNewIteration.Raise(CurrentIteration().GetIterationType());
    }
    GenerateLevel();
}

void LevelsGenerator::FinishLevel(Level& level) {
    level.OnFinished.Remove(this);
    OnLevelFinished.Raise(level.GetLevelType());
}

}  // namespace tumbleyard::Hailburst
