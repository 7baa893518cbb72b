#pragma once
#include <cstdint>

#include "engine/persist/DateTime.h"

namespace Varnel {

// Unix seconds of the local clock: a date-time's calendar fields counted from
// 1970-01-01 00:00:00 as they read, without turning them into UTC.
class TimeHelper {
public:
    static int64_t UnixTimeNow();
    // Whole seconds from the epoch to t's local fields (the fraction dropped).
    static int64_t ToUnixTime(const engine::DateTime& t);
    // The local date-time whose fields lie unix seconds after the epoch.
    static engine::DateTime ToDateTime(int64_t unix);
};

}  // namespace Varnel
