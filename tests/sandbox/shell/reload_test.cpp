#include <gmock/gmock.h>
#include <malloc.h>

#include <set>

#include "platform/scene/hierarchy.h"
#include "sandbox/shell/flow/location_loader.h"
#include "sandbox/shell/flow/reloader.h"
#include "sandbox/shell/spawning/library_game_objects.h"
#include "sandbox/shell/spawning/spawn_objects.h"
#include "sandbox/simulation/catalogue/catalogue_data.h"
#include "sandbox_test.h"

namespace tumbleyard::Sandbox {
namespace {

// Reloading a yard, with one of each kind of thing spawned in it each time, leaks neither objects nor memory.
TEST_F(SandboxTest, FiftyReloadsLeaveTheObjectCountAndMemoryWhereTheyWere) {
    player.LoadScene("sandbox/backyard");
    const auto reloadWithToys = [&] {
        auto& spawner = player.Service<SpawnObjects>();
        std::set<ChooseType> spawned;
        for (const BaseData* entry : player.Service<LibraryGameObjects>().GetAllData())
            if (spawned.insert(entry->Type).second) spawner.CreatingGameObjectFromLibrary(entry->Type, entry->Id);
        player.Wait(0.5f);
        const Ref<LocationLoader> before = player.Service<LocationLoader>();
        player.Service<Reloader>().ReloadLocation();
        ASSERT_TRUE(player.WaitUntil([&] { return !before && player.IsInScene("Sandbox"); }, 2));
        player.Wait(0.5f);
    };
    // Templates, pictures and sounds are loaded when first needed, and kept.
    for (int round = 0; round < 8; ++round) reloadWithToys();
    const size_t objects = GetWorld().Objects().Count();
    const size_t bytes = mallinfo2().uordblks;
    for (int round = 0; round < 50; ++round) reloadWithToys();
    EXPECT_EQ(GetWorld().Objects().Count(), objects);
    EXPECT_LT(static_cast<double>(mallinfo2().uordblks), bytes + 1e6);
}

}  // namespace
}  // namespace tumbleyard::Sandbox
