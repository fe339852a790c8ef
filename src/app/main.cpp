/*
 * Gathers the seed, folders, language, version and type registration into one options value and
 * hands it to RunOnDesktop.
 */
#include <cstdlib>
#include <random>

#include "app/modules.h"
#include "core/build_settings.h"
#include "platform/base/log.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/user_environment.h"

int main() {
    using namespace tumbleyard;
    constexpr const char* kName = "Tumbleyard";
    try {
        // The options are built inside the try as well, so a standard exception from a folder or
        // language lookup is also logged and ends in EXIT_FAILURE.
        RunOnDesktop(kName, {.seed = std::random_device()(),
                             .contentFolders = {ProgramFolder() + "/content"},
                             .dataFolder = UserDataFolder(kName),
                             .systemLanguage = UserLanguage(),
                             .version = Core::BuildSettings::kAppVersion,
                             .registerTypes = RegisterGameTypes});
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
