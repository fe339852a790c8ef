#pragma once

#include "../sandbox_test.h"
#include "platform/physics/rigidbody.h"
#include "sandbox/simulation/contracts/i_damagable.h"
#include "sandbox/simulation/health/health_component.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"
#include "sandbox/simulation/weapons/weapon_handler.h"

namespace tumbleyard::Sandbox {

// Counts the hits on its object.
class Dummy : public Component, public IDamagable {
public:
    const DestructableData* GetDestructableData() const override { return nullptr; }
    void ApplyDamage(int value, const Object&, bool) override { hits.push_back(value); }
    void CriticalDamage() override { ++criticalHits; }

    std::vector<int> hits;
    int criticalHits = 0;
};

// The flat yard, with the catalogue's weapons and props by their short names.
class WeaponsTest : public SandboxTest {
protected:
    using At = Playtest::Target::WorldPoint;
    static constexpr Vec2 kRight{1, 0};

    WeaponsTest() : SandboxTest("sandbox/flat") {}

    Object& SpawnWeapon(const std::string& name, Vec2 at = {0, 0.5f}) {
        return Spawn("sandbox/weapons/" + name + "/" + name, at);
    }
    Object& SpawnProp(const std::string& name, Vec2 at) { return Spawn("sandbox/props/" + name + "/" + name, at); }
    PickableWeapon& Arm(Character& character, const std::string& name) {
        auto& weapon = SpawnWeapon(name).Get<PickableWeapon>();
        character.PickUpWeapon(weapon);
        return weapon;
    }
    // A block, 1 wide and 4 high, that stays where it is.
    Dummy& MakeDummy(Vec2 at, const std::string& layer = "Character") {
        return Make("{layer: " + layer + ", components: {BoxCollider: {size: [1, 4]}}}", at).Add<Dummy>();
    }
    // Sends it off in a straight line at a steady speed.
    static Object& Hurl(Object& object, Vec2 velocity) {
        auto& body = object.Get<Rigidbody>();
        body.SetGravityScale(0);
        body.SetVelocity(velocity);
        return object;
    }
    static int HealthOf(const Character& character) { return character.GetObject().Get<HealthComponent>().Health(); }
};

}  // namespace tumbleyard::Sandbox
