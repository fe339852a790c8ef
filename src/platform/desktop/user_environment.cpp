/*
 * Asks SDL for the save folder and the environment for the user's language.
 */
#include "platform/desktop/user_environment.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tumbleyard {

std::string UserDataFolder(const std::string& programName) {
    // SDL allocates this string, so SDL_free must release it, also when the copy into the result
    // throws.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(std::string("There is no folder to save in: ") + SDL_GetError());
    return folder.get();
}

std::string UserLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale = value;
        // "de_AT.UTF-8" and "de:en" both give "de"; "C.UTF-8" gives "C", which becomes "en" below.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
        return language == "C" || language == "POSIX" ? "en" : std::string(language);
    }
    return "en";
}

}  // namespace tumbleyard
