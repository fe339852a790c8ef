#pragma once

#include <iosfwd>
#include <span>
#include <string>

namespace tumbleyard::Playtest {

// The whole of the `playtest` program: runs the script that the arguments name, and returns the exit code.
int RunTool(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tumbleyard::Playtest
