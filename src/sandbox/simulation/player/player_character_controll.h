/*
 * Declares the player's control of a character and its slide-aimed variant. The base class keeps
 * the subscriptions, the presets and the camera to itself; a subclass changes only how input is
 * read, by overriding UpdateInput and ToggleAttack. An instance serves a single spell of control,
 * because OnExit blocks its input for good.
 */
#pragma once

#include <optional>

#include "sandbox/simulation/contracts/enums.h"
#include "sandbox/simulation/controls/input_preset.h"
#include "sandbox/simulation/player/base_character_controll.h"

namespace tumbleyard {
class Joystick;
class SignalBus;
}  // namespace tumbleyard

namespace tumbleyard::Sandbox {

class AIEnemyTarget;
class CameraController;
class CharacterInteractionTrigger;
class ControlButtonsHandler;
class DropWeaponButton;
class EntitiesToggleService;
class IVehicle;
class JumpButton;
class PickableWeapon;
class PuppetRotator;
class SlideInput;
class VehicleRotationInput;

// Passes the joysticks, buttons and keys on to a character, and shows the controls of what it holds or rides.
class PlayerCharacterControll : public BaseCharacterControll {
public:
    void Construct(EntitiesToggleService& entitiesToggleService, ControlButtonsHandler& controlHandler,
                   JumpButton& jumpButton, CameraController& cameraController, SignalBus& signalBus,
                   DropWeaponButton& dropWeaponButton, VehicleRotationInput& vehicleRotationInput);
    // Must be called before OnEnter, which uses these references without checking them.
    void Setup(Object& cameraFollowTarget, const BaseInputConfig& inputConfig, PuppetRotator& puppetRotator,
               IInputListener& inputListener, AIEnemyTarget& aiEnemyTarget,
               CharacterInteractionTrigger& characterInteraction);
    void Update() override;
    void FixedUpdate() override;

    void OnEnter() override;
    void OnExit() override;
    // For good: the level is over.
    void BlockInput();

protected:
    void Init() override;
    // Called from Update only while input is not blocked, so an override need not check that.
    virtual void UpdateInput();
    virtual void ToggleAttack();
    // Starts or stops the held attack, if that is a change.
    void HoldAttack(bool held);

    // Not read by the base class; it is here for subclasses that aim by a slide.
    Ref<SlideInput> _aimInput;

private:
    void FaceWithWeapon(Vec2 aim);
    void ZeroInput();
    void OnChangeWeapon(PickableWeapon* weapon);
    void OnChangeVehicle(IVehicle* vehicle);
    void AddEquipmentPreset(const PickableWeapon& weapon);
    void RemoveEquipmentPreset();
    void AddVehiclePreset(IVehicle& vehicle);
    void RemoveVehiclePreset();
    void AddPreset(std::optional<InputPreset>& preset, const BaseInputConfig* config);
    void RemovePreset(std::optional<InputPreset>& preset);
    void UpdateCameraHorizont();

    Ref<CharacterInteractionTrigger> _characterInteractionTrigger;
    Ref<Object> _cameraFollowTarget;
    Ref<const BaseInputConfig> _baseInputConfig;
    Ref<PuppetRotator> _puppetRotator;
    Ref<AIEnemyTarget> _aiEnemyTarget;
    Ref<EntitiesToggleService> _entitiesToggleService;
    Ref<Joystick> _movementJoystick;
    Ref<Joystick> _aimJoystick;
    Ref<JumpButton> _jumpButton;
    Ref<CameraController> _cameraController;
    std::optional<InputPreset> _characterPreset;
    std::optional<InputPreset> _vehiclePreset;
    // Filled by the weapon in hand or by the vehicle's own; when empty, the base UpdateInput
    // passes on no aim or attack.
    std::optional<InputPreset> _equipmentPreset;
    // What HoldAttack last passed on, not whether the stick is pressed.
    bool _attackEnable = false;
    // Set with each weapon in hand and not reset when it goes, so it means something only while
    // such a weapon is held.
    ChooseType _weaponType = ChooseType::Unit;
    SignalBus* _signalBus = nullptr;
    // Set by BlockInput and OnExit, and never cleared.
    bool _blockInput = false;
    Ref<DropWeaponButton> _dropWeaponButton;
    Ref<VehicleRotationInput> _vehicleRotationInput;
    // Set only while riding; FixedUpdate takes it as the sign that there is something to rotate.
    Ref<IVehicle> _vehicle;
};

// The control of a shooter who stays put: a slide aims, and its end fires.
class BulletPlayerControl : public PlayerCharacterControll {
    void UpdateInput() override;
    void ToggleAttack() override;
};

}  // namespace tumbleyard::Sandbox
