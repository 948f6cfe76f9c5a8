// The clock and the date-and-time text on POSIX: localtime_r and strftime.
#include "rtl/clock.h"

#include <chrono>
#include <ctime>

namespace rtl {

namespace {

std::tm toTm(const LocalDateTime& moment)
{
    std::tm tm{};
    tm.tm_year = moment.year - 1900;
    tm.tm_mon = moment.month - 1;
    tm.tm_mday = moment.day;
    tm.tm_hour = moment.hour;
    tm.tm_min = moment.minute;
    tm.tm_sec = moment.second;
    const long long days = daysFromCivil(moment.year, moment.month, moment.day);
    tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    tm.tm_yday = static_cast<int>(days - daysFromCivil(moment.year, 1, 1));
    tm.tm_isdst = -1;
    return tm;
}

std::string formatTm(const char* format, const std::tm& tm)
{
    char buffer[128];
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &tm);
    return std::string(buffer, length);
}

}  // namespace

LocalDateTime localNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The local time of a second is worked out once: a track reads the clock
    // twice a line, many thousand times a second, and the time zone's
    // offset changes only on a whole second.
    thread_local bool anyConverted = false;
    thread_local std::time_t convertedSecond = 0;
    thread_local std::tm converted{};
    if (!anyConverted || seconds != convertedSecond) {
        ::localtime_r(&seconds, &converted);
        convertedSecond = seconds;
        anyConverted = true;
    }
    const std::tm& tm = converted;
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    LocalDateTime moment;
    moment.year = tm.tm_year + 1900;
    moment.month = tm.tm_mon + 1;
    moment.day = tm.tm_mday;
    moment.hour = tm.tm_hour;
    moment.minute = tm.tm_min;
    moment.second = tm.tm_sec;
    moment.millisecond = static_cast<int>(millis < 0 ? millis + 1000 : millis);
    return moment;
}

std::string dateTimeText(const LocalDateTime& moment)
{
    const std::tm tm = toTm(moment);
    std::string text = formatTm("%x", tm);
    if (moment.hour != 0 || moment.minute != 0 || moment.second != 0) {
        text.push_back(' ');
        text += formatTm("%X", tm);
    }
    return text;
}

}  // namespace rtl
