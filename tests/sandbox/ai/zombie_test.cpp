/*
 * Checks how zombies notice, chase, hurt and forget their targets, by placing them near a steered
 * hero, a vehicle or a bare target and letting the game run. The fixture's helpers look at the
 * class of the zombie's current state and at the target its AIEnemyMark holds. Sight is renewed by
 * timed casts, so tests that change the scene wait a little before they look again. EveryZombie
 * repeats its tests for two kinds on opposite sides, and the last test drives a state machine
 * without a zombie.
 */
#include <set>

#include "player/control_test.h"
#include "sandbox/simulation/ai/ai_enemy_mark.h"
#include "sandbox/simulation/ai/ai_enemy_target.h"
#include "sandbox/simulation/ai/ai_zombie.h"
#include "sandbox/simulation/ai/zombie_states.h"
#include "sandbox/simulation/weapons/pickable_weapon.h"

namespace tumbleyard::Sandbox {
namespace {

class ZombieTest : public ControlTest {
protected:
    Character& SpawnZombie(float x, const std::string& kind = "shambler") {
        // The kind is both folder and file, so brute gives sandbox/units/brute/brute.
        return SpawnPuppet({x, 0}, "sandbox/units/" + kind + "/" + kind);
    }
    // A bare target, which is seen from 5 away and kept up to 9.
    AIEnemyTarget& Offer(float x, int priority) {
        auto& target = Make(R"(
components:
  AIEnemyTarget:
    {rayCastFrom: ., blockTriggerLayers: [Ground], radiusToSetTrigger: 5, radiusToRemoveTrigger: 9, castDelay: 0.1,
     targetConfig: {targetTransform: ., targetType: Character, priority: )" +
                                std::to_string(priority) + "}}",
                            {x, 1.8f})
                           .Get<AIEnemyTarget>();
        target.StartCast();
        // Twice the cast delay of 0.1, so that a cast has been made before the caller looks.
        player.Wait(0.2f);
        return target;
    }
    template <class State>
    static bool Is(const Character& zombie) {
        // A zombie without a current state gives false for every State.
        return dynamic_cast<const State*>(zombie.GetObject().Get<AIZombie>().CurrentState()) != nullptr;
    }
    static const Object* TargetOf(const Character& zombie) {
        const TargetConfig* config = zombie.GetObject().Get<AIEnemyMark>().GetTargetConfig();
        return config ? config->TargetTransform.Get() : nullptr;
    }
    bool GetsHurt(const Component& victim, int damage) {
        // The loss is measured from full health, so damage taken before the call counts too. With
        // a maximum of 100 and a damage of 25, the wait ends at 75 or less.
        const HealthComponent& health = HealthOf(victim);
        return player.WaitUntil([&] { return health.Health() <= health.MaxHealth() - damage; }, 15);
    }
};

class EveryZombie : public ZombieTest, public testing::WithParamInterface<std::tuple<const char*, float>> {
protected:
    Character& SpawnAtSide(float distance) {
        // The float parameter is a sign: a distance of 7 puts the shambler at 7 and the brute at
        // -7.
        return SpawnZombie(distance * std::get<float>(GetParam()), std::get<const char*>(GetParam()));
    }
};

TEST_P(EveryZombie, SeesChasesAndHurtsThePlayer) {
    Character& hero = SpawnControlled();
    Character& zombie = SpawnAtSide(7);
    EXPECT_TRUE(Is<AIMoveTowardTargetState>(zombie));
    EXPECT_TRUE(GetsHurt(hero, 25));

    Strike(Key::X);
    EXPECT_TRUE(Is<AIWanderState>(zombie));
    EXPECT_EQ(zombie.GetPickableWeapon(), nullptr);
}

TEST_P(EveryZombie, HurtsEveryOccupiedVehicle) {
    for (const char* name : {"bike", "car", "buggy"}) {
        SCOPED_TRACE(name);
        // Loading again clears away the previous vehicle, hero and zombie. References to them end
        // here, which is why they are taken inside the loop.
        player.LoadScene("sandbox/flat");
        BaseVehicleLogic& vehicle = SpawnVehicle(name);
        SpawnControlled();
        Character& zombie = SpawnAtSide(8);
        Strike(Key::F);
        EXPECT_EQ(TargetOf(zombie), &vehicle.GetObject());
        EXPECT_TRUE(GetsHurt(vehicle, 25));
    }
}

// The tuple's name also becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Zombies, EveryZombie, testing::Values(std::tuple{"shambler", 1.f}, std::tuple{"brute", -1.f}),
                         [](const auto& info) { return std::get<const char*>(info.param); });

TEST_F(ZombieTest, AloneItWalksBothWaysAndRestsBetween) {
    Character& zombie = SpawnZombie(0);
    std::set<int> paces;
    for (int second = 0; second < 30; ++second) {
        const float from = XOf(zombie);
        player.Wait(1);
        const float way = XOf(zombie) - from;
        // More than 0.5 in a second is walking, less than 0.1 is resting. A way of 0.3 is left
        // out, as in that second the zombie may have started, stopped or turned.
        if (std::abs(way) > 0.5f || std::abs(way) < 0.1f) paces.insert(way > 0.5f ? 1 : way < -0.5f ? -1 : 0);
    }
    EXPECT_EQ(paces, (std::set{-1, 0, 1}));
}

TEST_F(ZombieTest, ItLosesSightBehindAWallAndFindsItAgain) {
    SpawnControlled();
    Character& zombie = SpawnZombie(7);
    ASSERT_TRUE(Is<AIMoveTowardTargetState>(zombie));
    // The wall comes down between the two and cuts the line of sight.
    Object& wall = Make("{from: sandbox/block, scale: [1, 8]}", {2, 0});
    player.Wait(0.5f);
    EXPECT_EQ(TargetOf(zombie), nullptr);
    EXPECT_TRUE(Is<AIWanderState>(zombie));

    wall.Destroy();
    player.Wait(0.5f);
    EXPECT_TRUE(Is<AIMoveTowardTargetState>(zombie));
}

TEST_F(ZombieTest, TargetsAreTakenByPriorityAndKeptFurtherThanTheyAreSeen) {
    Character& zombie = SpawnZombie(0);
    // With its AI paused and no movement the zombie stays at 0, so a target's x is also its
    // distance. Its mark goes on taking and dropping targets.
    zombie.GetObject().Get<AIZombie>().Pause();
    zombie.InputMovement({0, 0});
    // Within 9 but not within 5, so a target that was not yet seen is not taken.
    Offer(7, 1);
    EXPECT_EQ(TargetOf(zombie), nullptr);

    Object& near = Offer(3, 1).GetObject();
    AIEnemyTarget& equal = Offer(-3, 1);
    // Equal priority does not displace the target already held.
    EXPECT_EQ(TargetOf(zombie), &near);
    // Otherwise this one, at a distance of 3, would be taken once near is gone, and the last
    // checks would not find an empty mark.
    equal.StopCast();
    Object& high = Offer(-4, 2).GetObject();
    EXPECT_EQ(TargetOf(zombie), &high);
    // At 8 it is past the 5 for being seen but within the 9 for being kept. At 11 it is dropped,
    // and near takes over again.
    high.SetPosition({-8, 1.8f});
    player.Wait(0.3f);
    EXPECT_EQ(TargetOf(zombie), &high);
    high.SetPosition({-11, 1.8f});
    player.Wait(0.3f);
    EXPECT_EQ(TargetOf(zombie), &near);

    near.Destroy();
    player.Wait(0.3f);
    EXPECT_EQ(TargetOf(zombie), nullptr);
    EXPECT_TRUE(Is<AIWanderState>(zombie));
}

TEST_F(ZombieTest, ADeadOneLeavesTheRegistryAndTakesItsHandsWithIt) {
    Character& hero = SpawnControlled();
    // Both the zombie and its hands are destroyed during the test, so they are held by Ref, which
    // then turns false.
    const Ref<Character> zombie = SpawnZombie(2);
    ASSERT_TRUE(player.WaitUntil([&] { return Is<AIAttackState>(*zombie); }));
    const Ref<PickableWeapon> hands = zombie->GetPickableWeapon();
    // Walking left takes the hero away from the zombie at 2 and breaks off the attack, so the
    // zombie dies while chasing.
    player.PressKey(Key::A);
    ASSERT_TRUE(player.WaitUntil([&] { return Is<AIMoveTowardTargetState>(*zombie); }));
    player.LetGo();

    HealthOf(*zombie).DieImmediate();
    // The registry is checked without a step in between: the entry has to go at the moment of
    // death, while the body may stay for a while.
    EXPECT_TRUE(player.Service<AIEnemyHasher>().GetAll().empty());
    const int health = HealthOf(hero).Health();
    EXPECT_TRUE(player.WaitUntil([&] { return !zombie && !hands; }));
    // The hero has lost nothing between the death and the removal of the body.
    EXPECT_EQ(HealthOf(hero).Health(), health);
}

TEST_F(ZombieTest, ASceneMayEndInTheMiddleOfAFight) {
    SpawnControlled();
    Character& zombie = SpawnZombie(2);
    ASSERT_TRUE(player.WaitUntil([&] { return Is<AIAttackState>(zombie); }));
    // The zombie reference ends with the old scene and must not be used from here on.
    player.LoadScene("sandbox/flat");
    player.Step(2);
    EXPECT_EQ(Controls(), "");
}

// Counts its entries and ticks.
struct CountingState : AIState {
    void OnEnter() override { ++entries; }
    void Tick() override { ++ticks; }
    void OnExit() override {}

    int entries = 0;
    int ticks = 0;
};

TEST_F(ZombieTest, AMachineTakesOnlyItsCurrentStatesTransitionsAndWaitsOutItsDelay) {
    CountingState first, second, stranger;
    AIStateMachine machine(GetWorld().Time(), 0.5f);
    // Its condition holds from the start, but it belongs to second, so it must not fire while
    // first is current.
    machine.AddTransition({&second, &stranger, [] { return true; }});
    machine.AddTransition({&first, &second, [] { return true; }});
    machine.SetState(first);
    machine.Tick();
    // The delay of 0.5 has not passed, so first is ticked although its own transition is already
    // open.
    EXPECT_EQ(first.ticks, 1);

    player.Wait(0.6f);
    machine.Tick();
    EXPECT_EQ(machine.CurrentState(), &second);
    // The tick that changes the state also ticks the new one. It goes no further: stranger stays
    // unentered although the way to it is open.
    EXPECT_EQ(second.ticks, 1);
    EXPECT_EQ(stranger.entries, 0);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
