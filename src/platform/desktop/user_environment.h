#pragma once

#include <string>

namespace tumbleyard {

// The folder that the desktop sets aside for this user's data of a program; made if need be. Throws when it cannot be.
std::string UserDataFolder(const std::string& programName);

// The two-letter code of the language that the user reads; "en" when the desktop names none.
std::string UserLanguage();

}  // namespace tumbleyard
