#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// A span of time in seconds (with the usual views).
struct TimeSpan {
    double seconds = 0;
    double TotalSeconds() const { return seconds; }
    double TotalMinutes() const { return seconds / 60.0; }
    double TotalHours() const { return seconds / 3600.0; }
    double TotalDays() const { return seconds / 86400.0; }
    static TimeSpan FromSeconds(double s) { return {s}; }
    static TimeSpan FromMinutes(double m) { return {m * 60.0}; }
    static TimeSpan FromHours(double h) { return {h * 3600.0}; }
    static TimeSpan FromDays(double d) { return {d * 86400.0}; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A local date and time to the millisecond. Calendar fields use the local time zone.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromUnixMilliseconds(int64_t ms) { return DateTime(ms); }
    static DateTime FromUnixSeconds(int64_t s) { return DateTime(s * 1000); }
    // Local calendar fields -> time (month 1..12).
    static DateTime Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime Now();
    // Testing: fixes Now() to a time (0 restores the real clock).
    static void SetNowOverride(int64_t unixMs);

    int64_t ToUnixMilliseconds() const { return _ms; }
    int64_t ToUnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    // Local midnight of the same day.
    DateTime Date() const;
    // Calendar arithmetic in local time (a day is a calendar day, not 86,400 s).
    DateTime AddDays(int days) const;
    DateTime AddMonths(int months) const;
    DateTime AddHours(double h) const { return DateTime(_ms + static_cast<int64_t>(h * 3600000.0)); }
    DateTime AddMinutes(double m) const { return DateTime(_ms + static_cast<int64_t>(m * 60000.0)); }
    DateTime AddSeconds(double s) const { return DateTime(_ms + static_cast<int64_t>(s * 1000.0)); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "YYYY-MM-DDTHH:MM:SS.mmm" in local time; Parse reads the same (or without ms).
    std::string ToIso() const;
    static bool Parse(const std::string& text, DateTime& out);

    TimeSpan operator-(const DateTime& o) const { return {static_cast<double>(_ms - o._ms) / 1000.0}; }
    DateTime operator+(const TimeSpan& s) const { return AddSeconds(s.seconds); }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t ms) : _ms(ms) {}
    int64_t _ms = 0;
};

void to_json(nlohmann::json& j, const DateTime& d);
void from_json(const nlohmann::json& j, DateTime& d);

}  // namespace engine
