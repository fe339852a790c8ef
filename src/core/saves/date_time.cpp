/*
 * Turns the system clock into local ticks in whole seconds, adding the offset from UTC before
 * scaling.
 */
#include "core/saves/date_time.h"

#include <ctime>

namespace tumbleyard::Core {

DateTime DateTime::Now() {
    constexpr int64_t kTicksPerSecond = 10'000'000;
    constexpr int64_t kSecondsBefore1970 = 62'135'596'800;

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds, 3600 for one hour east of UTC.
    return {(kSecondsBefore1970 + now + local.tm_gmtoff) * kTicksPerSecond};
}

}  // namespace tumbleyard::Core
