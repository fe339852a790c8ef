#pragma once

#include <string>

namespace tumbleyard {
class World;
}

namespace tumbleyard::Playtest {

// How many active components are of a class, or of one derived from it. The class is named as "Bullet", or with its
// module as "Hailburst.Bullet"; one that the game does not have is a Failure, so that a typo cannot pass for zero.
int CountActive(World& world, const std::string& className);

}  // namespace tumbleyard::Playtest
