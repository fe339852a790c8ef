#pragma once

#include <string>

namespace tumbleyard {

class World;

// Adds AdNetwork, Analytics, Attribution, RemoteNumbers and StoreReview in forms from which nothing leaves the machine.
void AddLocalServices(World& world, const std::string& dataFolder);

}  // namespace tumbleyard
