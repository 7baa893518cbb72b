/*
 * Converts between a count of Unix milliseconds and local calendar fields. The field getters go
 * through LocalTm; calendar arithmetic edits the broken-down time and lets FromTm turn it back
 * with mktime. A tm holds no milliseconds, so Millis carries them around that trip. The text form
 * takes the same path, and the JSON functions build on it.
 */
#include "engine/persist/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
int64_t g_nowOverride = 0;

std::tm LocalTm(int64_t ms) {
    // Rounds down before 1970 as well: -1 ms gives second -1 and Millis gives 999, so the two add
    // up to the original value.
    std::time_t t = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

int64_t FromTm(std::tm tm, int millis) {
    // A negative flag makes mktime work out whether daylight saving applies on the edited date,
    // instead of trusting the flag of the old one.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    return static_cast<int64_t>(t) * 1000 + millis;
}

int Millis(int64_t ms) {
    int64_t r = ms % 1000;
    return static_cast<int>(r < 0 ? r + 1000 : r);
}
}  // namespace

DateTime DateTime::Local(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    return DateTime(FromTm(tm, 0));
}

DateTime DateTime::Now() {
    // Zero stands for no override, so the epoch itself cannot be used as a fixed time.
    if (g_nowOverride != 0) return DateTime(g_nowOverride);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void DateTime::SetNowOverride(int64_t ms) { g_nowOverride = ms; }

int64_t DateTime::ToUnixSeconds() const { return _ms >= 0 ? _ms / 1000 : (_ms - 999) / 1000; }
int DateTime::Year() const { return LocalTm(_ms).tm_year + 1900; }
int DateTime::Month() const { return LocalTm(_ms).tm_mon + 1; }
int DateTime::Day() const { return LocalTm(_ms).tm_mday; }
int DateTime::Hour() const { return LocalTm(_ms).tm_hour; }
int DateTime::Minute() const { return LocalTm(_ms).tm_min; }
int DateTime::Second() const { return LocalTm(_ms).tm_sec; }
int DateTime::DayOfYear() const { return LocalTm(_ms).tm_yday + 1; }

DateTime DateTime::Date() const {
    std::tm tm = LocalTm(_ms);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    return DateTime(FromTm(tm, 0));
}

DateTime DateTime::AddDays(int days) const {
    std::tm tm = LocalTm(_ms);
    tm.tm_mday += days;  // mktime normalises across months and years
    return DateTime(FromTm(tm, Millis(_ms)));
}

DateTime DateTime::AddMonths(int months) const {
    std::tm tm = LocalTm(_ms);
    int total = tm.tm_mon + months;
    // January minus one month gives a total of -1: the year drops by one and m becomes 11,
    // December. Plain division would round -1 to 0 and keep the year.
    int y = tm.tm_year + 1900 + (total >= 0 ? total / 12 : (total - 11) / 12);
    int m = ((total % 12) + 12) % 12;
    tm.tm_year = y - 1900;
    tm.tm_mon = m;
    int dim = DaysInMonth(y, m + 1);
    // 31 January plus one month becomes 28 or 29 February; without this limit mktime would roll
    // over into March.
    if (tm.tm_mday > dim) tm.tm_mday = dim;
    return DateTime(FromTm(tm, Millis(_ms)));
}

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && IsLeapYear(y)) return 29;
    // Wraps neighbouring months: 0 reads December and 13 reads January.
    return d[(m - 1 + 12) % 12];
}

std::string DateTime::ToIso() const {
    std::tm tm = LocalTm(_ms);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, Millis(_ms));
    return buf;
}

bool DateTime::Parse(const std::string& s, DateTime& out) {
    int y, mo, d, h = 0, mi = 0, se = 0, ms = 0;
    int n = std::sscanf(s.c_str(), "%d-%d-%dT%d:%d:%d.%d", &y, &mo, &d, &h, &mi, &se, &ms);
    // Three fields are enough, so a bare date means midnight. On failure out stays unchanged.
    if (n < 3 || mo < 1 || mo > 12 || d < 1 || d > 31) return false;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = se;
    out = DateTime(FromTm(tm, n >= 7 ? ms : 0));
    return true;
}

void to_json(nlohmann::json& j, const DateTime& d) { j = d.ToIso(); }

// Integers are taken as Unix milliseconds. The exception for other input is caught by
// SaveStore::TryLoad, which then returns nullopt.
void from_json(const nlohmann::json& j, DateTime& d) {
    if (j.is_number_integer()) {
        d = DateTime::FromUnixMilliseconds(j.get<int64_t>());
        return;
    }
    if (!j.is_string() || !DateTime::Parse(j.get<std::string>(), d))
        throw nlohmann::json::type_error::create(302, "not a date-time", &j);
}

}  // namespace engine
