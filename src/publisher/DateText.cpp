/*
 * Converts between time points and two text forms, all in UTC. Both parsers split the text with
 * sscanf and leave the range checks to FromParts, so a well-formed but impossible date gives
 * nullopt as well. Formatting and StartOfDay round down to whole units.
 */
#include "publisher/DateText.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace Kz {

namespace {

using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::seconds;

std::optional<DateTime> FromParts(int year, unsigned month, unsigned day, int hour, int minute,
                                  int second, int millis) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(month),
                                          std::chrono::day(day)};
    // ok() rejects days such as 30 February. Second 60 is let through for leap seconds and simply
    // carries over: 23:59:60 becomes 00:00:00 of the next day.
    if (!ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 60 || millis < 0 || millis > 999) {
        return std::nullopt;
    }
    return std::chrono::sys_days(ymd) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           seconds(second) + milliseconds(millis);
}

}  // namespace

std::string FormatIsoDate(DateTime date) {
    // floor rounds towards the past even before 1970, so the time of day left over is not
    // negative.
    const auto whole = std::chrono::floor<days>(date);
    const std::chrono::year_month_day ymd{whole};
    // Finer parts are cut, not rounded: 250.9 ms is written as 250.
    const std::chrono::hh_mm_ss clock{std::chrono::floor<milliseconds>(date - whole)};
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ",
                  static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()),
                  static_cast<int>(clock.subseconds().count()));
    return text.data();
}

std::optional<DateTime> ParseIsoDate(std::string_view text) {
    const std::string copy(text);
    int year = 0, hour = 0, minute = 0, second = 0, millis = 0, used = 0;
    unsigned month = 0, day = 0;
    // %n stores how many characters were read, but only once the closing Z has matched, and it
    // does not count towards the 7. Comparing it with the length rejects trailing text.
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d.%3dZ%n", &year, &month, &day, &hour,
                    &minute, &second, &millis, &used) == 7 &&
        static_cast<std::size_t>(used) == copy.size()) {
        return FromParts(year, month, day, hour, minute, second, millis);
    }
    // Cleared so that a count from the first attempt cannot pass for this one.
    // "2026-12-29T19:03:36Z" fails above at the missing dot, then matches here with 6 fields and
    // used = 20.
    used = 0;
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2d:%2d:%2dZ%n", &year, &month, &day, &hour, &minute,
                    &second, &used) == 6 &&
        static_cast<std::size_t>(used) == copy.size()) {
        return FromParts(year, month, day, hour, minute, second, 0);
    }
    return std::nullopt;
}

std::optional<DateTime> ParseHttpDate(std::string_view text) {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::string copy(text);
    std::array<char, 4> weekday{};
    std::array<char, 4> monthName{};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // The weekday has to be present but is not compared with the date.
    if (std::sscanf(copy.c_str(), "%3s, %2d %3s %4d %2d:%2d:%2d GMT%n", weekday.data(), &day,
                    monthName.data(), &year, &hour, &minute, &second, &used) != 7 ||
        static_cast<std::size_t>(used) != copy.size()) {
        return std::nullopt;
    }
    for (unsigned m = 0; m < kMonths.size(); ++m) {
        // The index counts from 0 and months from 1: "Dec" is found at m = 11 and gives 12. The
        // comparison is case-sensitive.
        if (std::string_view(monthName.data()) == kMonths[m])
            return FromParts(year, m + 1, static_cast<unsigned>(day), hour, minute, second, 0);
    }
    return std::nullopt;
}

DateTime StartOfDay(DateTime date) {
    return std::chrono::floor<days>(date);
}

}  // namespace Kz
