#include "rtl/clock.h"

namespace rtl {

namespace {

constexpr long long DaysFrom1899To1970 = 25569;  // 30 Dec 1899 .. 1 Jan 1970

}  // namespace

// After H. Hinnant's days_from_civil.
long long daysFromCivil(int year, int month, int day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int dayOfWeek(int year, int month, int day)
{
    // 1 January 1970 was a Thursday (4); days before it count negative.
    const long long days = daysFromCivil(year, month, day);
    return static_cast<int>(((days % 7) + 11) % 7);
}

double dayCount(const LocalDateTime& moment)
{
    const double date =
        static_cast<double>(daysFromCivil(moment.year, moment.month, moment.day) + DaysFrom1899To1970);
    const double time =
        static_cast<double>(((moment.hour * 60 + moment.minute) * 60 + moment.second) * 1000LL +
                            moment.millisecond) /
        86400000.0;
    // Before 1899-12-30 the platform counts the fraction away from zero too.
    return date < 0 ? date - time : date + time;
}

}  // namespace rtl
