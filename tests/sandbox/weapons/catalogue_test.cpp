/*
 * Tries out the entries of the catalogue, one folder per test parameter. For each entry the test
 * looks up a routine by id, instantiates the prefab, runs the routine on it and sweeps the yard
 * before the next. The routines for weapons go through Attack, which arms a puppet and sets up a
 * victim, and several of those for props go through Slam, which throws the object at the ground.
 * An entry missing from the table fails the test, so the table has to grow with the catalogue.
 */
#include <functional>
#include <map>

#include "platform/destruction/destructible_sprite.h"
#include "sandbox/simulation/melee/blade.h"
#include "sandbox/simulation/props/environment_object.h"
#include "weapons_test.h"

namespace tumbleyard::Sandbox {

namespace {

// Puts each weapon and prop of the catalogue to its use.
class ArsenalTest : public WeaponsTest, public testing::WithParamInterface<const char*> {
protected:
    using Use = void (ArsenalTest::*)(Object&);

    // The victim stands 7 units off, out of the holder's reach, so the harm has to come from what
    // the gun fires.
    void Shoots(Object& gun) {
        Attack(gun, 7, [&](Character& holder) {
            holder.StartAttack();
            player.Wait(0.5f);
        });
    }
    void Strikes(Object& weapon) {
        Attack(weapon, 1.6f, [&](Character& holder) {
            // The aim jumps from straight up to down and right, and the weapon does its harm on
            // the way between the two.
            for (const Vec2& aim : {Vec2{0, 1}, Vec2{1, -1}}) {
                holder.InputAim(aim);
                player.Wait(0.3f);
            }
        });
    }
    void Stabs(Object& weapon) {
        Attack(weapon, 3, [&](Character& holder) {
            Steer(holder, kRight, 0.6f);
            // After walking into the victim the blade has to be stuck in a body, which is what a
            // non-null main body shows. The steps without input that follow leave it there for a
            // while.
            EXPECT_NE(weapon.FindInChildren<Blade>()->MainBody(), nullptr);
            Steer(holder, {}, 1.7f);
        });
    }
    void Saws(Object& weapon) {
        Attack(weapon, 3, [&](Character& holder) { Steer(holder, kRight, 0.7f); });
    }
    void Explodes(Object& explosive) {
        const Character& victim = SpawnPuppet(explosive.Position() * kRight + Vec2{1.6f, 0});
        const Object& tyre = SpawnProp("tyre", explosive.Position() - Vec2{1.5f, 0});
        // Turns false once the object is gone. The plain reference must not be used after Slam,
        // since the explosion destroys what it refers to.
        const Ref<Object> charge = explosive;
        Slam(explosive);
        EXPECT_FALSE(charge);
        EXPECT_LT(HealthOf(victim), 100);
        // It started 1.5 to the left, so the blast has to push it at least one unit further.
        EXPECT_LT(tyre.Position().x, -2.5f);
    }
    void Breaks(Object& obstacle) {
        Slam(obstacle);
        // More than two destructible sprites have to be about after the blow, which an obstacle
        // that stayed in one piece would not give.
        EXPECT_GT(player.FindAll<DestructibleSprite>().size(), 2u);
    }
    void Bounces(Object& prop) {
        Slam(prop);
        EXPECT_GT(prop.Position().y, 1.5f);
    }
    void Crushes(Object& prop) {
        const Character& victim = SpawnPuppet({3, 0});
        // Falls from a height of 7 by its own weight, without the speed that Slam would add.
        prop.SetPosition({3, 7});
        player.Wait(1.2f);
        EXPECT_LT(HealthOf(victim), 100);
    }
    void Floats(Object& prop) {
        const float start = prop.Position().y;
        player.Wait(1);
        EXPECT_GT(prop.Position().y, start);
    }
    void Bridges(Object& prop) {
        for (const float x : {-1.2f, 1.2f}) SpawnProp("crate", {x, 0.52f});
        prop.SetPosition({0, 1.2f});
        const Character& walker = SpawnPuppet({0, 1.35f});
        player.Wait(0.5f);
        // The plank rests on two crates with the walker on top. Above 2.1 he is still being
        // carried; had the plank given way, he would be lower.
        EXPECT_GT(BoneOf(walker).Position().y, 2.1f);
    }

    // Keys are ids without the catalogue's folder. A new entry in the catalogue needs a line here
    // that names its routine.
    const std::map<std::string, Use> uses{
        {"range/pistol", &ArsenalTest::Shoots},    {"range/smg", &ArsenalTest::Shoots},
        {"range/rifle", &ArsenalTest::Shoots},     {"range/shotgun", &ArsenalTest::Shoots},
        {"range/sniper", &ArsenalTest::Shoots},    {"range/launcher", &ArsenalTest::Shoots},
        {"melee/bat", &ArsenalTest::Strikes},      {"melee/pan", &ArsenalTest::Strikes},
        {"melee/hammer", &ArsenalTest::Strikes},   {"melee/saber", &ArsenalTest::Strikes},
        {"melee/knife", &ArsenalTest::Stabs},      {"melee/sword", &ArsenalTest::Stabs},
        {"melee/spear", &ArsenalTest::Stabs},      {"melee/chainsaw", &ArsenalTest::Saws},
        {"props/barrel", &ArsenalTest::Explodes},  {"props/dynamite", &ArsenalTest::Explodes},
        {"props/bomb", &ArsenalTest::Explodes},    {"props/crate", &ArsenalTest::Breaks},
        {"props/melon", &ArsenalTest::Breaks},     {"props/glass", &ArsenalTest::Breaks},
        {"props/wood-wall", &ArsenalTest::Breaks}, {"props/brick-wall", &ArsenalTest::Breaks},
        {"props/ball", &ArsenalTest::Bounces},     {"props/tyre", &ArsenalTest::Bounces},
        {"props/anvil", &ArsenalTest::Crushes},    {"props/balloon", &ArsenalTest::Floats},
        {"props/plank", &ArsenalTest::Bridges},
    };

    // Clears the yard of everything that moves.
    void SweepUp() {
        for (Rigidbody* body : player.FindAll<Rigidbody>()) {
            // Takes the whole root, so that a character goes with all its bones. Under a root
            // whose name ends in Pool just the body goes, and the pool stays for the next entry.
            Object& root = body->GetObject().Root();
            (root.Name().ends_with("Pool") ? body->GetObject() : root).Destroy();
        }
        // One frame for the destruction to take effect before the next object is placed on the
        // same spot.
        player.Step();
    }

private:
    void Attack(Object& weapon, float distance, const std::function<void(Character&)>& attack) {
        auto& holder = Spawn("sandbox/units/puppet/puppet").Get<Character>();
        holder.PickUpWeapon(weapon.Get<PickableWeapon>());
        // At close range the weapon starts raised, which leaves it a way to swing; further off it
        // points at the victim from the start.
        holder.InputAim(distance < 2 ? Vec2{0, 1} : kRight);
        const Character& victim = SpawnPuppet({distance, 0});
        attack(holder);
        EXPECT_LT(HealthOf(victim), 100);
        EXPECT_EQ(HealthOf(holder), 100);
    }
    void Slam(Object& object) {
        object.SetPosition({0, 2.5f});
        // At this speed the 2.5 units down take less than 0.16 s, so most of the half second is
        // left for what the impact sets off.
        object.Get<Rigidbody>().SetVelocity({0, -16});
        player.Wait(0.5f);
    }
};

TEST_P(ArsenalTest, EveryEntryDoesWhatItIsFor) {
    const std::string folder = "sandbox/catalogue/";
    auto& content = player.Service<Content>();
    int tried = 0;
    for (const std::string& id : content.ListAll()) {
        // The slash at the end keeps out a folder whose name merely begins with the parameter.
        if (!id.starts_with(folder + GetParam() + "/")) continue;
        SCOPED_TRACE(id);
        // Cuts off the folder, so sandbox/catalogue/range/pistol is looked up as range/pistol.
        const auto use = uses.find(id.substr(folder.size()));
        ASSERT_NE(use, uses.end()) << "say here what it is for";
        const auto& entry = content.GetAsset<BaseData>(id);
        EXPECT_NE(entry.Image, nullptr);
        Object& object = player.Service<Container>().Instantiate(entry.Prefab, {.position = Vec2{0, 0.6f}});
        // Without it the spawner would not file a prop, and the clear buttons would leave it.
        EXPECT_EQ(object.Find<EnvironmentObject>() != nullptr, entry.Type == ChooseType::Environment);
        (this->*use->second)(object);
        SweepUp();
        ++tried;
    }
    // Without a lower bound an empty or renamed folder would pass with nothing tried.
    EXPECT_GE(tried, 6);
}

INSTANTIATE_TEST_SUITE_P(WeaponsAndProps, ArsenalTest, testing::Values("range", "melee", "props"));

}  // namespace

}  // namespace tumbleyard::Sandbox
