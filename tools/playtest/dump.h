#pragma once

#include <string>

namespace tumbleyard {
class World;
}

namespace tumbleyard::Playtest {

// The scene's name and its active objects as JSON, an object a line so that two dumps compare well.
std::string DumpObjects(World& world);

}  // namespace tumbleyard::Playtest
