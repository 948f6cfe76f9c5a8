// The local clock and the two ways the track file writes a moment: as a day
// count (days since 30 December 1899, the elapsed part of the day as the
// fraction, in a double) and as the user's default date-and-time text.
#pragma once

#include <functional>
#include <string>

namespace rtl {

struct LocalDateTime {
    int year = 1899;
    int month = 12;  // 1..12
    int day = 30;    // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const LocalDateTime&) const = default;
};

// Reads the clock; injectable so that tests can fix the time.
using LocalClock = std::function<LocalDateTime()>;

// The platform's local clock, to the millisecond (clock_posix.cpp,
// clock_windows.cpp).
LocalDateTime localNow();

// Days from 1 January 1970 to the civil date, proleptic Gregorian; negative
// before. month 1..12, day 1..31; any year the result fits.
long long daysFromCivil(int year, int month, int day);

// The day of the week of the civil date, 0 for Sunday to 6 for Saturday, as
// Windows' SYSTEMTIME counts it.
int dayOfWeek(int year, int month, int day);

// Whole days since 30 December 1899 plus the fraction of the day, formed as
// the platform does: the day number and the time fraction are each a double,
// then added in double.
double dayCount(const LocalDateTime& moment);

// The date in the user's locale (strftime "%x"), then, unless the time is
// 00:00:00 to the second, one blank and the time in the user's locale ("%X").
// Follows whatever LC_TIME the process has set. Made by the platform's part
// (clock_posix.cpp, clock_windows.cpp).
std::string dateTimeText(const LocalDateTime& moment);

}  // namespace rtl
