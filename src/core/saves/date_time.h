#pragma once

#include <cstdint>

namespace tumbleyard::Core {

// A local date and time, in tenths of a microsecond since the start of the year 1.
struct DateTime {
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    static DateTime Now();
    bool operator==(const DateTime&) const = default;

    int64_t Ticks = 0;
};

}  // namespace tumbleyard::Core
