/*
 * Registers the game's types in a test world and checks every content file against them.
 */
#include "app/modules.h"
#include "support/world_test.h"

namespace tumbleyard {
namespace {

struct GameContent : WorldTest {
    GameContent() : WorldTest(RegisterGameTypes) {}
};

TEST_F(GameContent, EveryFileLoads) {
    for (const std::string& id : content.ListAll()) Guarded(nullptr, [&] { content.Check(id); });
}

}  // namespace
}  // namespace tumbleyard
