#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbleyard::Playtest {

class Player;

// One command of a script, ready to run.
struct Command {
    // "file:line: the line's text"
    std::string origin;
    std::function<void(Player&)> run;
};

// The commands of a script, with those of the scripts it includes in their places. Both throw a ParseError that names
// the file and line.
std::vector<Command> ReadScript(const std::string& path);
std::vector<Command> ParseScript(std::string_view text, const std::string& path);

}  // namespace tumbleyard::Playtest
