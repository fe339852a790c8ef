#pragma once

#include <vector>

#include "platform/content/data_asset.h"

namespace tumbleyard {
class Object;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

// The controls that can be switched on and off.
enum class Options {
    MoveJoystick,
    AimJoystick,
    DragAndDrop,
    SandboxWindow,
    ExitCharacterButton,
    ExitVehicleButton,
    DropWeaponButton,
    JumpButton,
    VehicleRotationButtons,
};

// The controls that a character, weapon or vehicle wants on and off. Fields: enable, disable.
class BaseInputConfig : public DataAsset {
public:
    void Describe(Fields& fields) override;

    std::vector<Options> EnableOptionsList;
    std::vector<Options> DisableOptionsList;
};

// A set of controls, and perhaps something for the camera to follow while they are in force.
class InputPreset {
public:
    explicit InputPreset(const BaseInputConfig& inputConfig) : _inputConfig(inputConfig) {}
    InputPreset(Object& followTarget, const BaseInputConfig& inputConfig);

    Object* FollowTarget() const { return _followTarget; }
    // Still true once the target has been destroyed.
    bool HasFollowTarget() const { return _hasFollowTarget; }
    const BaseInputConfig& InputConfig() const { return *_inputConfig; }

private:
    Ref<Object> _followTarget;
    bool _hasFollowTarget = false;
    Ref<const BaseInputConfig> _inputConfig;
};

}  // namespace tumbleyard::Sandbox
