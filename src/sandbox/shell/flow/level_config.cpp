/*
 * Ties the keys that content uses to the fields of rewards, locations and location lists. A reward
 * and a list have to give both of their keys, while a location may leave out any of its own and
 * keeps the default from the header. Content holds these key strings, so renaming one here means
 * changing the content too.
 */
#include "sandbox/shell/flow/level_config.h"

#include "platform/content/fields.h"
#include "platform/render/sprite_field.h"

namespace tumbleyard::Sandbox {

void RewardConfig::Describe(Fields& fields) {
    fields.Required("type", Type);
    fields.Required("value", Value);
}

void LevelConfig::Describe(Fields& fields) {
    fields.Optional("name", Name);
    fields.Optional("locationType", LocationType);
    fields.Optional("id", ID);
    fields.Optional("prefab", Prefab);
    fields.Optional("sprite", Sprite);
    fields.Optional("position", Position);
    fields.Optional("localizationToken", LocalizationToken);
    fields.Optional("checkAccess", CheckAccess);
    fields.Optional("rewards", Rewards);
    fields.Optional("zoomBorder", ZoomBorder);
    // The condition is worked out at this call, so the border has to be read first. The default
    // {3, 10} passes; {0, 10} does not.
    fields.Check("zoomBorder", ZoomBorder.x > 0 && ZoomBorder.y > 0, "must be above 0");
    fields.Optional("startOrthograpficSize", StartOrthograpficSize);
    fields.Optional("cameraStartPoint", CameraStartPoint);
    fields.Optional("verticalBorder", VerticalBorder);
    fields.Optional("horizontalBorder", HorizontalBorder);
    fields.Optional("characterExit", CharacterExit);
    fields.Optional("vehicleExit", VehicleExit);
    fields.Optional("dropWeapon", DropWeapon);
    fields.Optional("jump", Jump);
    fields.Optional("restartButton", RestartButton);
    fields.Optional("mainMenuUI", MainMenuUI);
    fields.Optional("gameplayUI", GameplayUI);
    fields.Optional("sandBoxUI", SandBoxUI);
    fields.Optional("cameraController", CameraController);
    fields.Optional("dragAndDrop", DragAndDrop);
    fields.Optional("audioConfigs", AudioConfigs);
    fields.Optional("offerRevive", OfferRevive);
    fields.Optional("reviveOnlyAtCheckPoints", ReviveOnlyAtCheckPoints);
    fields.Optional("showAd", ShowAd);
    fields.Optional("tryUseRemoteConfig", TryUseRemoteConfig);
    fields.Optional("adDelayInSeconds", AdDelayInSeconds);
}

void LevelList::Describe(Fields& fields) {
    // LocationLoader finds a list by this type, and checks that the locations in the list are of
    // the same type.
    fields.Required("locationType", _locationType);
    fields.Required("configs", _configs);
}

}  // namespace tumbleyard::Sandbox
