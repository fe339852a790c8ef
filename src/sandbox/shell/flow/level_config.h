#pragma once

#include <string>
#include <vector>

#include "platform/content/data_asset.h"
#include "platform/content/template.h"
#include "sandbox/shell/progress/game_param.h"
#include "sandbox/simulation/audio/audio_system.h"

namespace tumbleyard {
class Sprite;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

enum class LocationType { None, Menu, Challenge, Sandbox, Bike, Puzzle };

// An amount of one of the player's parameters. Fields: type, value.
struct RewardConfig {
    void Describe(Fields& fields);

    ParamType Type = ParamType::None;
    int Value = 0;
};

// A location, with the controls, camera and sound that go with it. Content writes each field with a small first letter,
// and ID as id.
class LevelConfig : public DataAsset {
public:
    void Describe(Fields& fields) override;

    // Only for those who edit the content.
    std::string Name;
    tumbleyard::Sandbox::LocationType LocationType{};
    // Progress is saved under it, so no two locations share one. The next location has the next number.
    int ID = 0;
    Template<> Prefab;

    // Its card: the picture and its offset, the name, and whether the location before must be completed first.
    const tumbleyard::Sprite* Sprite = nullptr;
    Vec2 Position;
    std::string LocalizationToken;
    bool CheckAccess = true;
    std::vector<RewardConfig> Rewards;

    // The borders are the least and the most of the view's size, and of its centre's y and x.
    Vec2 ZoomBorder{3, 10};
    float StartOrthograpficSize = 6;
    Vec2 CameraStartPoint;
    Vec2 VerticalBorder;
    Vec2 HorizontalBorder;

    // The buttons that may appear.
    bool CharacterExit = true;
    bool VehicleExit = true;
    bool DropWeapon = true;
    bool Jump = true;
    bool RestartButton = true;

    bool MainMenuUI = false;
    bool GameplayUI = false;
    // The object library.
    bool SandBoxUI = false;
    bool CameraController = false;
    bool DragAndDrop = false;
    std::vector<AudioConfig> AudioConfigs;

    // A loss shows the same panel whatever these say, and the ad countdown keeps its own time; they are kept so that
    // content can say what a location was meant to do.
    bool OfferRevive = false;
    bool ReviveOnlyAtCheckPoints = false;
    bool ShowAd = false;
    bool TryUseRemoteConfig = false;
    float AdDelayInSeconds = 0;
};

// The locations of one type. Fields: locationType, configs.
class LevelList : public DataAsset {
public:
    void Describe(Fields& fields) override;

    LocationType GetLocationType() const { return _locationType; }
    const std::vector<Ref<const LevelConfig>>& Configs() const { return _configs; }

private:
    LocationType _locationType{};
    std::vector<Ref<const LevelConfig>> _configs;
};

}  // namespace tumbleyard::Sandbox
