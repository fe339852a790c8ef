/*
 * Turns the saved number of completed levels into the level to play, and saves each step forward.
 * Initialize must run before the other calls, as it loads the progress and collects the levels
 * from the direct children of both containers.
 */
#include "modes/plinkard/flow/level_container.h"

#include "core/saves/session_progress_service.h"
#include "modes/plinkard/flow/level_service.h"
#include "platform/content/fields.h"

namespace tumbleyard::Plinkard {

using ExtensionsAndUtils::GetComponentsInFirstGenChildren;

void LevelContainer::Describe(Fields& fields) {
    fields.Required("firstLevelsContainer", _firstLevelsContainer);
    fields.Required("loopingLevelsContainer", _loopingLevelsContainer);
    fields.CheckLoaded(
        "loopingLevelsContainer",
        [this] { return !GetComponentsInFirstGenChildren<LevelService>(*_loopingLevelsContainer).empty(); },
        "must hold at least one level");
}

void LevelContainer::Initialize() {
    _progressData = _sessionProgressService->PlinkardData();
    _firstLevels = GetComponentsInFirstGenChildren<LevelService>(*_firstLevelsContainer);
    _loopingLevels = GetComponentsInFirstGenChildren<LevelService>(*_loopingLevelsContainer);
}

LevelService& LevelContainer::GetLevel(int index) const {
    const auto position = static_cast<size_t>(index);
    if (position < _firstLevels.size()) return *_firstLevels[position];
    // With 3 first levels and 4 looping ones, index 3 gives the first looping level and index 8
    // gives (8 - 3) % 4 = 1, the second. The check in Describe demands a looping level, since the
    // remainder needs a divisor above zero.
    return *_loopingLevels[(position - _firstLevels.size()) % _loopingLevels.size()];
}

void LevelContainer::AdvanceLevel() {
    ++_progressData.LevelsCompleted;
    _sessionProgressService->SetPlinkardData(_progressData);
}

void LevelContainer::DeactivateLevels() {
    for (LevelService* level : _firstLevels) level->Deactivate();
    for (LevelService* level : _loopingLevels) level->Deactivate();
}

}  // namespace tumbleyard::Plinkard
