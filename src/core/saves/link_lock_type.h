#pragma once

#include <cstdint>

namespace tumbleyard::Core {

// The kinds of cross-mode lock. The numbers are stored in the progress file.
enum class LinkLockType : int32_t {
    Unlocked = 0,
    Zombie = 1,
    Military = 2,
    ZombieSanta = 3,
    Mario = 4,
    Hulk = 5,
    Joker = 6,
    Sandbox = 7,
    Morlune = 8,
    Box = 9,
    WoodStick = 10,
    MetalStick = 11,
    Axe = 12,
    Chainsaw = 13,
    Shotgun = 14,
    Snipergun = 15,
    Car2 = 16,
    Tank = 17,
};

}  // namespace tumbleyard::Core
