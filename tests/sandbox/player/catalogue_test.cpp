/*
 * Goes through the catalogue's units and vehicles and tries each in a newly loaded flat scene. Use
 * creates the entry's prefab, lets it settle and picks one trial by the components found on it:
 * walking, hunting, righting itself, shelling or driving.
 */
#include "player/control_test.h"
#include "sandbox/simulation/ai/ai_enemy_mark.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox/simulation/character/animated_character.h"
#include "sandbox/simulation/vehicles/tank_logic.h"

namespace tumbleyard::Sandbox {
namespace {

// Every unit and vehicle that has an entry, each in a fresh yard, used for what its kind is for.
class UnitAndVehicleEntries : public ControlTest {
protected:
    // Half a second of run-up comes before the measured second, so the distance equals the speed:
    // for a Speed of 4, between 3.4 and 4.6 passes. Full health at the end shows that walking does
    // not hurt the character.
    void Walks(Character& hero, const CharacterData& data) {
        hero.GetObject().Get<ControllInterlayer>().StartControll();
        player.PressKey(Key::D);
        player.Wait(0.5f);
        const float from = XOf(hero);
        player.Wait(1);
        player.LetGo();
        EXPECT_NEAR(XOf(hero) - from, data.Speed, data.Speed * 0.15f);
        EXPECT_EQ(HealthOf(hero).Health(), data.Health);
    }
    void Hunts() {
        const HealthComponent& health = HealthOf(SpawnControlled({5, 0}));
        EXPECT_TRUE(player.WaitUntil([&] { return health.Health() < health.MaxHealth(); }));
    }
    // An up vector above 0.9 means a lean of less than about 26 degrees, after a start at 80.
    void RightsItself(const AnimatedCharacter& toy) {
        toy.GetObject().SetPose({0, 2}, 80);
        player.Wait(6);
        EXPECT_GT(BoneOf(toy, CharacterBoneType::BodyDown).Up().y, 0.9f);
    }
    void Drives(const BaseVehicleLogic& vehicle) {
        SpawnControlled();
        Strike(Key::F);
        player.HoldKey(Key::A, 2);
        EXPECT_LT(vehicle.GetObject().Position().x, -10);
    }
    // Nobody is put into the vehicle; it has to fire at the puppet by itself.
    void Shells() {
        const HealthComponent& health = HealthOf(SpawnPuppet({10, 0}));
        EXPECT_TRUE(player.WaitUntil([&] { return health.Health() < health.MaxHealth() / 2; }, 5));
    }

    // The order of the checks matters, since the first match decides: a tank is tried for its
    // shells before the general driving trial is reached. An object that matches nothing has to
    // carry a BaseVehicleLogic.
    void Use(const BaseData& entry) {
        player.LoadScene("sandbox/flat");
        const Object& made = player.Service<Container>().Instantiate(entry.Prefab, {.position = Vec2{0, 1.2f}});
        player.Wait(1.5f);
        if (made.Find<ControllInterlayer>())
            return Walks(made.Get<Character>(), dynamic_cast<const CharacterData&>(entry));
        if (made.Find<AIEnemyMark>()) return Hunts();
        if (const auto* toy = made.Find<AnimatedCharacter>()) return RightsItself(*toy);
        if (made.Find<TankLogic>()) return Shells();
        Drives(made.Get<BaseVehicleLogic>());
    }
};

TEST_F(UnitAndVehicleEntries, EachDoesWhatItIsFor) {
    int used = 0;
    for (const std::string& id : player.Service<Content>().ListAll()) {
        if (!id.starts_with("sandbox/catalogue/units/") && !id.starts_with("sandbox/catalogue/vehicles/")) continue;
        SCOPED_TRACE(id);
        const auto& entry = player.Service<Content>().GetAsset<BaseData>(id);
        EXPECT_TRUE(entry.Image && entry.CrashAudio);
        Use(entry);
        ++used;
    }
    // Guards against a loop that finds nothing, for example after a change of the id prefixes.
    EXPECT_GE(used, 11);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
