#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "sandbox/shell/flow/level_config.h"

namespace tumbleyard::Sandbox {

class LevelSetUp;

// Puts one location at a time into the scene.
//
// Fields: locationContainer, levelLists, currentLocation (what stands there until the first location is loaded).
class LocationLoader : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(LevelSetUp& levelSetUp);

    // Loads the pending location, or else sets up the menu.
    void Initialize();
    // Does nothing for none.
    void LoadLocation(const LevelConfig* config);
    void SetUpNextLocation(const LevelConfig* config) { _nextLevel = config; }

    // None in the menu.
    const LevelConfig* CurrentLevel() const { return _currentLevel; }
    // None after the last of its type.
    const LevelConfig* GetNextLocation() const;
    const LevelList* FindList(LocationType type) const;
    const std::vector<Ref<const LevelList>>& LevelLists() const { return _levelLists; }

    Event<const LevelConfig&> OnLevelLoaded;

private:
    bool IdsAreUnambiguous() const;

    Ref<Object> _currentLocation;
    Ref<Object> _locationContainer;
    std::vector<Ref<const LevelList>> _levelLists;
    Ref<const LevelConfig> _currentLevel;
    Ref<const LevelConfig> _nextLevel;
    Ref<LevelSetUp> _levelSetUp;
};

}  // namespace tumbleyard::Sandbox
