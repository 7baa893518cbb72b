#pragma once
#include "engine/persist/DateTime.h"

// The launch counters behind the user properties "level", "retent_type" and
// "days_played", computed from the stored dates.
struct UserProperties {
    int level = 1;
    int retention = 0;
    int daysPlayed = 1;
    bool daysPlayedChanged = false;  // store daysPlayed

    // last: the last launch's time; first: the first launch's time; storedDays:
    // "days_played"; highLevel: "high_level".
    static UserProperties Compute(engine::DateTime now, engine::DateTime last, engine::DateTime first, int storedDays,
                                  int highLevel);
};
