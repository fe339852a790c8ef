/*
 * Keeps the ids of the tutorial locations not yet won. The list is read once at start, shrinks
 * with each win of a location on it, and goes to the data loader when a save is signalled.
 */
#include "sandbox/shell/flow/tutorial_system.h"

#include "platform/content/fields.h"
#include "platform/inject/signal_bus.h"
#include "sandbox/shell/flow/flow_signals.h"
#include "sandbox/shell/flow/level_config.h"
#include "sandbox/shell/progress/data_loader.h"
#include "sandbox/simulation/contracts/signals.h"

namespace tumbleyard::Sandbox {

void TutorialSystem::Describe(Fields& fields) {
    fields.Optional("defaultTutorialSequence", DefaultTutorialSequence);
}

void TutorialSystem::Construct(DataLoader& dataLoader, SignalBus& signalBus) {
    _dataLoader = &dataLoader;
    _signalBus = &signalBus;
}

void TutorialSystem::Initialize() {
    // The default is only for a player with no saved list. A saved empty list stays empty, so
    // finished tutorials do not return.
    _uncompletedTutorials =
        _dataLoader->GetSnapshot().TutorialData.UncompletedTutorials.value_or(DefaultTutorialSequence);
    _signalBus->Subscribe<CompleteLevelSignal>(this, &TutorialSystem::OnCompleteLevel);
    _signalBus->Subscribe<SaveSignal>(this, &TutorialSystem::Save);
}

void TutorialSystem::OnCompleteLevel(const CompleteLevelSignal& signal) {
    // Winning 2 turns 1, 2, 3 into 1, 3; an id not listed changes nothing.
    if (signal.LevelConfig) std::erase(_uncompletedTutorials, signal.LevelConfig->ID);
}

void TutorialSystem::Save() {
    _dataLoader->SaveTutorials(_uncompletedTutorials);
}

}  // namespace tumbleyard::Sandbox
