#include "services/Analytics/UserProperties.h"

#include <cmath>

UserProperties UserProperties::Compute(engine::DateTime now, engine::DateTime last, engine::DateTime first,
                                       int storedDays, int highLevel) {
    UserProperties p;
    // Only the day of the month is compared, so 31 January and 31 March count as one day.
    if (last.Day() != now.Day()) {
        p.daysPlayed = storedDays + 1;
        p.daysPlayedChanged = true;
    }
    if (first.Day() != now.Day()) p.retention = static_cast<int>(std::floor((now - first).TotalDays()));
    p.level = highLevel + 1;
    return p;
}
