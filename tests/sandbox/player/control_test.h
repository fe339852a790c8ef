#pragma once

#include "sandbox/simulation/health/health_component.h"
#include "sandbox/simulation/player/controll_interlayer.h"
#include "sandbox/simulation/vehicles/base_vehicle_logic.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {

// A test yard in which the player's keys steer a character.
class ControlTest : public SandboxTest {
protected:
    explicit ControlTest(const std::string& scene = "sandbox/flat") : SandboxTest(scene) {}

    Character& SpawnControlled(Vec2 at = {}, const std::string& id = "sandbox/units/rusty/rusty") {
        Character& character = SpawnPuppet(at, id);
        character.GetObject().Get<ControllInterlayer>().StartControll();
        player.Wait(0.4f);
        return character;
    }
    // `at` is the ground under it.
    BaseVehicleLogic& SpawnVehicle(const std::string& name, Vec2 at = {}) {
        return Spawn("sandbox/vehicles/" + name + "/" + name, at + Vec2{0, 1.2f}).Get<BaseVehicleLogic>();
    }
    // Long enough for the buttons to pop in and out, and for an engine to take over.
    void Strike(Key key) {
        player.HoldKey(key, 0.05f);
        player.Wait(0.8f);
    }
    // The controls on the screen, by their short names.
    std::string Controls() const {
        static constexpr std::pair<const char*, const char*> kControls[] = {
            {"move", "MoveJoystick"},
            {"aim", "AimJoystick"},
            {"jump", "JumpButton/Visual"},
            {"drop", "DropWeaponButton/Visual"},
            {"tilt", "RotationButtons"},
            {"get-out", "ExitVehicleButton/Visual"},
            {"let-go", "ExitCharacterButton/Visual"},
        };
        std::string shown;
        for (const auto& [name, path] : kControls)
            if (player.Sees(path)) shown += (shown.empty() ? "" : " ") + std::string(name);
        return shown;
    }
    static HealthComponent& HealthOf(const Component& owner) { return owner.GetObject().Get<HealthComponent>(); }
    static float XOf(const BaseCharacter& character) { return BoneOf(character).Position().x; }

    static constexpr const char* kOnFoot = "move jump let-go";
};

}  // namespace tumbleyard::Sandbox
