/*
 * Carries the player's input to a character through its IInputListener, and keeps the matching
 * controls on screen through presets. Construct and Setup supply the references, OnEnter
 * subscribes and adds the presets, and OnExit undoes both. In between, Update polls sticks and
 * keys, while weapon and vehicle events swap the presets. The equipment preset also decides
 * whether aim and attack are passed on at all. BulletPlayerControl replaces the polling with a
 * slide and keeps the rest.
 */
#include "sandbox/simulation/player/player_character_controll.h"

#include "platform/inject/signal_bus.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/joystick.h"
#include "sandbox/shell/camera/camera_controller.h"
#include "sandbox/simulation/ai/ai_enemy_target.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/contracts/i_input_listener.h"
#include "sandbox/simulation/contracts/i_vehicle.h"
#include "sandbox/simulation/contracts/signals.h"
#include "sandbox/simulation/controls/control_buttons_handler.h"
#include "sandbox/simulation/controls/entities_toggle_service.h"
#include "sandbox/simulation/controls/scaled_button.h"
#include "sandbox/simulation/controls/vehicle_rotation_input.h"
#include "sandbox/simulation/player/character_interaction_trigger.h"
#include "sandbox/simulation/player/slide_input.h"
#include "sandbox/simulation/puppet/puppet_rotator.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "sandbox/simulation/weapons/static_weapon.h"

namespace tumbleyard::Sandbox {

namespace {

// Gives -1, 0 or 1; with both keys held they cancel out, as 1 - 1 = 0.
float KeyAxis(const Input& input, Key negative, Key positive) {
    return (input.KeyHeld(positive) ? 1.f : 0.f) - (input.KeyHeld(negative) ? 1.f : 0.f);
}

}  // namespace

void PlayerCharacterControll::Construct(EntitiesToggleService& entitiesToggleService,
                                        ControlButtonsHandler& controlHandler, JumpButton& jumpButton,
                                        CameraController& cameraController, SignalBus& signalBus,
                                        DropWeaponButton& dropWeaponButton,
                                        VehicleRotationInput& vehicleRotationInput) {
    _entitiesToggleService = entitiesToggleService;
    _movementJoystick = controlHandler.GetJoystick();
    _aimJoystick = controlHandler.AimJoystick();
    _aimInput = controlHandler.GetSlideInput();
    _jumpButton = jumpButton;
    _cameraController = cameraController;
    _signalBus = &signalBus;
    _dropWeaponButton = dropWeaponButton;
    _vehicleRotationInput = vehicleRotationInput;
}

void PlayerCharacterControll::Setup(Object& cameraFollowTarget, const BaseInputConfig& inputConfig,
                                    PuppetRotator& puppetRotator, IInputListener& inputListener,
                                    AIEnemyTarget& aiEnemyTarget, CharacterInteractionTrigger& characterInteraction) {
    _cameraFollowTarget = cameraFollowTarget;
    _baseInputConfig = inputConfig;
    _puppetRotator = puppetRotator;
    _inputListener = inputListener;
    _aiEnemyTarget = aiEnemyTarget;
    _characterInteractionTrigger = characterInteraction;
}

void PlayerCharacterControll::Init() {
    BaseCharacterControll::Init();
    _signalBus->Subscribe<WinSignal>(this, &PlayerCharacterControll::BlockInput);
    _signalBus->Subscribe<LoseSignal>(this, &PlayerCharacterControll::BlockInput);
}

void PlayerCharacterControll::OnEnter() {
    _aiEnemyTarget->StartCast();
    _attackEnable = false;
    // The service is given the preset held in the member, and RemovePreset later hands it the same
    // one, so the member must stay filled as long as the preset is in use.
    _entitiesToggleService->AddPreset(_characterPreset.emplace(*_cameraFollowTarget, *_baseInputConfig));
    _inputListener->SetUnderPlayerControll(true);
    _inputListener->OnChangeVehicle().Add(this, &PlayerCharacterControll::OnChangeVehicle);
    _inputListener->OnChangeWeapon().Add(this, &PlayerCharacterControll::OnChangeWeapon);
    _jumpButton->OnClick.Add(this, [this] {
        if (!_blockInput) _inputListener->Jump();
    });
    _puppetRotator->OnRotate.Add(this, &PlayerCharacterControll::UpdateCameraHorizont);
    // The events tell only of changes, so what the character already holds is fed in by hand. The
    // weapon goes before the vehicle, since OnChangeWeapon removes the equipment preset that a
    // vehicle's own weapon may set.
    OnChangeWeapon(_inputListener->GetPickableWeapon());
    // One who was left in a seat needs the vehicle's controls, or could never get out.
    OnChangeVehicle(_inputListener->GetVehicle());
}

void PlayerCharacterControll::OnExit() {
    // Before RemoveEquipmentPreset, which clears _attackEnable: after that HoldAttack would see no
    // change, and StopAttack would not be called.
    HoldAttack(false);
    RemoveEquipmentPreset();
    ZeroInput();
    _aiEnemyTarget->StopCast();
    // Before the character's own, or what the vehicle had hidden of that would come back and stay.
    RemoveVehiclePreset();
    RemovePreset(_characterPreset);
    _inputListener->SetUnderPlayerControll(false);
    _inputListener->OnChangeVehicle().Remove(this);
    _inputListener->OnChangeWeapon().Remove(this);
    _jumpButton->OnClick.Remove(this);
    _puppetRotator->OnRotate.Remove(this);
    // The object lasts to the end of the frame, and must not steer any more.
    _blockInput = true;
}

void PlayerCharacterControll::BlockInput() {
    _blockInput = true;
    // Update passes nothing on from here, so these zeros replace the last stick position as the
    // character's steering.
    ZeroInput();
    _inputListener->StopAttack();
}

void PlayerCharacterControll::ZeroInput() {
    _inputListener->InputMovement({0, 0});
    _inputListener->InputAim({0, 0});
}

void PlayerCharacterControll::Update() {
    if (!_blockInput) UpdateInput();
}

void PlayerCharacterControll::FixedUpdate() {
    // Rotation goes straight to the vehicle and not through the listener, in the fixed step rather
    // than once a frame.
    if (_vehicle && !_blockInput) _vehicle->InputRotation(_vehicleRotationInput->Direction());
}

void PlayerCharacterControll::UpdateInput() {
    const Input& input = Use<Input>();
    const Vec2 keys{KeyAxis(input, Key::A, Key::D), KeyAxis(input, Key::S, Key::W)};
    if (input.KeyDown(Key::Space)) _inputListener->Jump();
    // Any resulting key direction overrides the stick: D alone gives (1, 0), W and D give (1, 1).
    // A and D together come to zero, which hands movement back to the stick.
    _inputListener->InputMovement(SquaredLength(keys) > 0 ? keys : _movementJoystick->Direction());
    // With neither a weapon in hand nor one on the vehicle there is nothing to aim or fire.
    if (!_equipmentPreset) return;

    const Vec2 aim = _aimJoystick->Direction();
    _inputListener->InputAim(aim);
    // In a vehicle the aim still goes out, but the rider is not turned by it.
    if (!_vehiclePreset) FaceWithWeapon(aim);
    // After the turn, or the first shot would go out behind the player's back.
    ToggleAttack();
}

// A ranged weapon turns the character by the aim stick. A melee one turns it by the movement
// stick, and only while the aim stick rests: the limit on the squared length means a deflection
// under 0.00001. Other types leave the facing alone.
void PlayerCharacterControll::FaceWithWeapon(Vec2 aim) {
    if (_weaponType == ChooseType::Range) {
        _inputListener->LookAt(aim.x);
    } else if (_weaponType == ChooseType::Melee && SquaredLength(aim) < 1e-10f) {
        _inputListener->LookAt(_movementJoystick->Horizontal());
    }
}

void PlayerCharacterControll::ToggleAttack() {
    HoldAttack(_aimJoystick->IsPressed());
}

void PlayerCharacterControll::HoldAttack(bool held) {
    // Called every frame, but passes on only changes: a stick pressed for 60 frames gives one
    // StartAttack, and its release one StopAttack.
    if (held == _attackEnable) return;
    _attackEnable = held;
    if (held) {
        _inputListener->StartAttack();
    } else {
        _inputListener->StopAttack();
    }
}

void PlayerCharacterControll::OnChangeWeapon(PickableWeapon* weapon) {
    // The old weapon's preset and drop handler go first, so a swap never leaves two behind; with a
    // null weapon that is all that happens.
    RemoveEquipmentPreset();
    if (weapon) AddEquipmentPreset(*weapon);
}

void PlayerCharacterControll::OnChangeVehicle(IVehicle* vehicle) {
    if (vehicle) {
        AddVehiclePreset(*vehicle);
        _aiEnemyTarget->StopCast();
        _characterInteractionTrigger->GetObject().SetActive(false);
    } else if (_vehiclePreset) {
        RemoveVehiclePreset();
        // The equipment preset may belong to the vehicle's own weapon, which stays behind with it.
        RemoveEquipmentPreset();
        _aiEnemyTarget->StartCast();
        _characterInteractionTrigger->GetObject().SetActive(true);
    }
}

void PlayerCharacterControll::AddEquipmentPreset(const PickableWeapon& weapon) {
    AddPreset(_equipmentPreset, weapon.InputConfig());
    _weaponType = weapon.Data->Type;
    // A vehicle's own weapon gets its preset in AddVehiclePreset, without this handler, as it is
    // not one to drop.
    _dropWeaponButton->OnClick.Add(this, [this] { _inputListener->DropWeapon(); });
}

void PlayerCharacterControll::RemoveEquipmentPreset() {
    RemovePreset(_equipmentPreset);
    // A stick still pressed during a swap then counts as a new press, so HoldAttack starts the
    // attack again with the next weapon.
    _attackEnable = false;
    _dropWeaponButton->OnClick.Remove(this);
}

void PlayerCharacterControll::AddVehiclePreset(IVehicle& vehicle) {
    _vehicle = vehicle;
    AddPreset(_vehiclePreset, vehicle.InputConfig());
    if (const StaticWeapon* weapon = vehicle.GetStaticWeapon()) AddPreset(_equipmentPreset, weapon->InputConfig());
    _cameraController->SetUpCameraConfig(*vehicle.GetCameraConfig(), vehicle.Transform().Find<Rigidbody>());
}

void PlayerCharacterControll::RemoveVehiclePreset() {
    // OnExit calls this on foot too, and the camera's config must not be reset then.
    if (!_vehiclePreset) return;
    RemovePreset(_vehiclePreset);
    _vehicle = nullptr;
    _cameraController->SetUpDefaultConfig();
}

void PlayerCharacterControll::AddPreset(std::optional<InputPreset>& preset, const BaseInputConfig* config) {
    // A null config adds nothing and leaves the preset as it was.
    if (config) _entitiesToggleService->AddPreset(preset.emplace(*config));
}

void PlayerCharacterControll::RemovePreset(std::optional<InputPreset>& preset) {
    // The service lets go of the preset before reset destroys it. An empty preset is skipped, so
    // removing twice does no harm.
    if (preset) _entitiesToggleService->RemovePreset(*preset);
    preset.reset();
}

void PlayerCharacterControll::UpdateCameraHorizont() {
    if (_puppetRotator->GetLookSide() == LookSide::Right) {
        _cameraController->RightOffset();
    } else {
        _cameraController->LeftOffset();
    }
}

// Replaces the base polling whole: no movement, no keys, and no check for equipment. The jump
// button still works, since OnEnter ties it.
void BulletPlayerControl::UpdateInput() {
    const Vec2 slide = _aimInput->Direction();
    _inputListener->InputAim(slide);
    ToggleAttack();
    _inputListener->LookAt(slide.x);
}

void BulletPlayerControl::ToggleAttack() {
    // Reading the flag clears it, so one slide gives one shot, and an end set in an earlier frame
    // is not lost.
    if (std::exchange(_aimInput->InputEndedBoolEvent, false)) _inputListener->MakeOneAttack();
    // AnyInput still holds in the frame of the release, so the held attack stops only in a later
    // one.
    HoldAttack(_aimInput->AnyInput());
}

}  // namespace tumbleyard::Sandbox
