#pragma once

#include "sandbox/shell/flow/level_config.h"

namespace tumbleyard {
class Image;
class Text;
class UiRect;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class BaseButton;
class CastomLeanLocalizedText;
class CheckLevelAccess;
class LocationLoader;

// Loads a location into the running scene when a button is clicked. Fields: button, location.
class LoadLocationOnClick : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(LocationLoader& locationLoader);
    void Start() override;

    void SetConfig(const LevelConfig& config) { _location = config; }
    void LoadLocation();

private:
    Ref<const LevelConfig> _location;
    Ref<BaseButton> _button;
    Ref<LocationLoader> _locationLoader;
};

// The card of one location in the menu.
//
// Fields: name, setNumberToName, castomLeanLocalized, loadLocationOnClick, checkLevelAccess, imageRect, locationImage,
// coomingSoonSprite.
class LocationCardUI : public Component {
public:
    static constexpr const char* COOMING_SOON = "coomingSoon";

    void Describe(Fields& fields) override;

    void SetNumber(int number) { _number = number; }
    void SetConfig(const LevelConfig& levelConfig, const LevelConfig* previousLevel);
    // Makes it a locked card that stands for no location.
    void MakeCoomingSoon();
    void UpdateName();
    void UpdateCoomingSoon();

private:
    Ref<Text> _name;
    bool _setNumberToName = false;
    Ref<CastomLeanLocalizedText> _castomLeanLocalized;
    Ref<LoadLocationOnClick> _loadLocationOnClick;
    Ref<CheckLevelAccess> _checkLevelAccess;
    Ref<UiRect> _imageRect;
    Ref<Image> _locationImage;
    const Sprite* _coomingSoonSprite = nullptr;

    int _number = 0;
    Ref<const LevelConfig> _levelConfig;
};

// Builds the cards of one type of location, in the order of their IDs.
//
// Fields: locationType, prefab, parent, fakeCardCount (how many "coming soon" cards follow).
class LocationCardSpawner : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct(LocationLoader& locationLoader);
    void Awake() override;

    void Spawn();
    void SpawnCoomingSoon();

private:
    LocationCardUI& CreateCard();

    LocationType _locationType{};
    Template<LocationCardUI> _prefab;
    Ref<Object> _parent;
    int _fakeCardCount = 0;
    Ref<LocationLoader> _locationLoader;
};

}  // namespace tumbleyard::Sandbox
