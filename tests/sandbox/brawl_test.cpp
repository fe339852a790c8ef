/*
 * Plays a Brawl round by round and checks after each that the controls on screen suit the steered
 * hero.
 */
#include "brawl.h"

#include <cstdlib>

#include "support/world_test.h"

namespace tumbleyard::Sandbox {
namespace {

int NumberFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // A value that does not start with a number makes stoi throw.
    return value ? std::stoi(value) : otherwise;
}

using BrawlTest = ErrorFreeTest;

// For a long one: BRAWL_SECONDS=600 BRAWL_SEED=2 sandbox_tests --gtest_filter='Brawl*'
TEST_F(BrawlTest, LogsNoErrorAndTheControlsAlwaysFitTheHero) {
    Playtest::Player player({.seed = static_cast<uint64_t>(NumberFromEnvironment("BRAWL_SEED", 1))});
    Brawl brawl(player);
    for (int round = 0; round < 2 * NumberFromEnvironment("BRAWL_SECONDS", 30); ++round) {
        brawl.Round();
        const Character* hero = brawl.Controlled();
        // Without a hero neither control may show; on foot just the joystick, seated both.
        ASSERT_EQ(player.Sees("MoveJoystick"), hero != nullptr) << "in round " << round;
        ASSERT_EQ(player.Sees("RotationButtons"), hero && hero->IsSeated()) << "in round " << round;
    }
}

}  // namespace
}  // namespace tumbleyard::Sandbox
