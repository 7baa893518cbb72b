/*
 * Works out reminder times from a given moment and a day number, without reading the clock.
 */
#include "services/Notifications/NotificationSchedule.h"

int NotificationSchedule::HourOffset(int i) {
    switch (i % 4) {
        case 1: return 1;
        case 2: return -1;
        case 3: return 2;
        default: return -2;
    }
}

engine::DateTime NotificationSchedule::FireTime(engine::DateTime now, int i) {
    // Calendar days, so month ends and leap years give every day its reminder.
    engine::DateTime day = now.Date().AddDays(i);
    engine::DateTime atHour = engine::DateTime::Local(day.Year(), day.Month(), day.Day(), now.Hour());
    // The shift may cross midnight: for 30 January 22:40 and i = 3, 2 February 22:00 plus 2 hours
    // gives 3 February 00:00.
    return atHour.AddHours(HourOffset(i));
}

std::vector<engine::DateTime> NotificationSchedule::FireTimes(engine::DateTime now) {
    std::vector<engine::DateTime> out;
    for (int i = 1; i <= Days; ++i) out.push_back(FireTime(now, i));
    return out;
}
