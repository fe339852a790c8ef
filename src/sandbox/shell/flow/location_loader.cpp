/*
 * Swaps the location that stands in the scene. A pending config, handed over before Initialize, is
 * loaded there; without one the menu is set up. Loading builds the prefab under the container,
 * removes what stood there, applies the config and then tells the listeners. The lists from
 * content serve to find the location that follows, and their ids are checked once loaded.
 */
#include "sandbox/shell/flow/location_loader.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "platform/content/fields.h"
#include "sandbox/shell/flow/level_set_up.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void LocationLoader::Describe(Fields& fields) {
    fields.Optional("currentLocation", _currentLocation);
    fields.Required("locationContainer", _locationContainer);
    fields.Required("levelLists", _levelLists);
    fields.CheckLoaded(
        "levelLists", [this] { return IdsAreUnambiguous(); },
        "must hold locations of their own type, and give each type a range of ids that no other type's overlaps");
}

void LocationLoader::Construct(LevelSetUp& levelSetUp) {
    _levelSetUp = levelSetUp;
}

void LocationLoader::Initialize() {
    if (_nextLevel) {
        // The pending location is cleared as it is taken, so another Initialize would set up the
        // menu, not load it again.
        LoadLocation(std::exchange(_nextLevel, nullptr));
    } else {
        _levelSetUp->DefaultConfig();
    }
}

void LocationLoader::LoadLocation(const LevelConfig* config) {
    if (!config) return;
    Object& location = DIContainerRef::GetContainer().Instantiate(config->Prefab, {.parent = _locationContainer});
    _currentLevel = config;
    // The old location goes only after the new one is built, so for a moment both exist.
    if (_currentLocation) _currentLocation->Destroy();
    _currentLocation = location;
    _levelSetUp->SetupConfig(*config);
    // Raised last, so a listener such as LevelMeta finds the new location in place, its config
    // applied and CurrentLevel up to date.
    OnLevelLoaded.Raise(*config);
}

const LevelConfig* LocationLoader::GetNextLocation() const {
    const LevelList* list = _currentLevel ? FindList(_currentLevel->LocationType) : nullptr;
    // None in the menu, or when no list has the current type.
    if (!list) return nullptr;
    for (const LevelConfig* config : list->Configs())
        if (config->ID == _currentLevel->ID + 1) return config;
    return nullptr;
}

const LevelList* LocationLoader::FindList(LocationType type) const {
    for (const LevelList* list : _levelLists)
        if (list->GetLocationType() == type) return list;
    return nullptr;
}

// Saved location records are found by id alone, so ids must not repeat, even across types.
bool LocationLoader::IdsAreUnambiguous() const {
    std::set<int> seen;
    std::vector<std::pair<int, int>> ranges;
    for (const LevelList* list : _levelLists) {
        // An empty list has no range. Its starting limits, the greatest int down to the least, are
        // not to be kept for the comparisons.
        if (list->Configs().empty()) continue;
        std::pair<int, int> range{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        for (const LevelConfig* config : list->Configs()) {
            // The insert fails for an id already seen in this list or an earlier one.
            if (config->LocationType != list->GetLocationType() || !seen.insert(config->ID).second) return false;
            range = {std::min(range.first, config->ID), std::max(range.second, config->ID)};
        }
        // Ranges that share even one number clash: 1 to 5 and 5 to 9 do, 1 to 5 and 6 to 9 do not.
        // Ids 1 and 3 against a lone 2 are refused too, though none repeats.
        for (const auto& [low, high] : ranges)
            if (range.first <= high && low <= range.second) return false;
        ranges.push_back(range);
    }
    return true;
}

}  // namespace tumbleyard::Sandbox
