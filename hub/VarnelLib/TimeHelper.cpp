/*
 * Converts between calendar dates and Unix seconds with integer arithmetic, through a count of
 * days since 1970-01-01.
 */
#include "hub/VarnelLib/TimeHelper.h"

namespace Varnel {

namespace {
// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years start in March here, so a leap day falls at the year's end; January and February
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out leap days before dividing: day 1460 gives 1459 / 365 = 3, still the fourth year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}
}  // namespace

int64_t TimeHelper::UnixTimeNow() { return ToUnixTime(engine::DateTime::Now()); }

int64_t TimeHelper::ToUnixTime(const engine::DateTime& t) {
    int64_t days = DaysFromCivil(t.Year(), static_cast<unsigned>(t.Month()), static_cast<unsigned>(t.Day()));
    return days * 86400 + t.Hour() * 3600 + t.Minute() * 60 + t.Second();
}

engine::DateTime TimeHelper::ToDateTime(int64_t unix) {
    // Rounds down for negative times: -1 gives day -1 and rest 86399, which is 23:59:59 on
    // 1969-12-31.
    int64_t days = unix >= 0 ? unix / 86400 : -((-unix + 86399) / 86400);
    int64_t rest = unix - days * 86400;
    int y, m, d;
    CivilFromDays(days, y, m, d);
    return engine::DateTime::Local(y, m, d, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                                   static_cast<int>(rest % 60));
}

}  // namespace Varnel
