#include "sandbox/shell/flow/location_loader.h"

#include <set>
#include <utility>

#include "platform/content/fields.h"
#include "sandbox/shell/flow/level_set_up.h"
#include "sandbox/simulation/contracts/di_container_ref.h"

namespace tumbleyard::Sandbox {

void LocationLoader::Describe(Fields& fields) {
    fields.Optional("currentLocation", _currentLocation);
    fields.Required("locationContainer", _locationContainer);
    fields.Required("levelLists", _levelLists);
    fields.CheckLoaded(
        "levelLists", [this] { return IdsAreDistinct(); }, "must not give two locations the same id");
}

void LocationLoader::Construct(LevelSetUp& levelSetUp) {
    _levelSetUp = levelSetUp;
}

void LocationLoader::Initialize() {
    if (_nextLevel) {
        LoadLocation(std::exchange(_nextLevel, nullptr));
    } else {
        _levelSetUp->DefaultConfig();
    }
}

void LocationLoader::LoadLocation(const LevelConfig* config) {
    if (!config) return;
    Object& location = DIContainerRef::GetContainer().Instantiate(config->Prefab, {.parent = _locationContainer});
    _currentLevel = config;
    if (_currentLocation) _currentLocation->Destroy();
    _currentLocation = location;
    _levelSetUp->SetupConfig(*config);
    OnLevelLoaded.Raise(*config);
}

const LevelConfig* LocationLoader::GetNextLocation() const {
    const LevelList* list = _currentLevel ? FindList(_currentLevel->LocationType) : nullptr;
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

bool LocationLoader::IdsAreDistinct() const {
    std::set<int> seen;
    for (const LevelList* list : _levelLists)
        for (const LevelConfig* config : list->Configs())
            if (!seen.insert(config->ID).second) return false;
    return true;
}

}  // namespace tumbleyard::Sandbox
