#pragma once

#include <cstdint>

namespace tumbleyard::Playtest {

// How often this thread has called `operator new`. Subtract two readings to learn what the code between them allocates.
uint64_t AllocationCount();

}  // namespace tumbleyard::Playtest
