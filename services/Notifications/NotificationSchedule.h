#pragma once
#include <vector>

#include "engine/persist/DateTime.h"

// The fire times of the daily reminders: reminder i (1..30) fires on the calendar
// day today + i, at the current hour shifted by i mod 4 (1: +1 h, 2: -1 h, 3: +2 h,
// 0: -2 h), on the full hour.
class NotificationSchedule {
public:
    static constexpr int Days = 30;
    static int HourOffset(int i);
    static engine::DateTime FireTime(engine::DateTime now, int i);
    static std::vector<engine::DateTime> FireTimes(engine::DateTime now);
};
