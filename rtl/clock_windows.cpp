// The clock and the date-and-time text on Windows: GetLocalTime, and the
// user's short date and long time formats through GetDateFormatW and
// GetTimeFormatW, handed on in code page 1252 as every text inside the
// program is.
#include "rtl/clock.h"

#include <windows.h>

namespace rtl {

namespace {

SYSTEMTIME toSystemTime(const LocalDateTime& moment)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(moment.year);
    time.wMonth = static_cast<WORD>(moment.month);
    time.wDay = static_cast<WORD>(moment.day);
    time.wHour = static_cast<WORD>(moment.hour);
    time.wMinute = static_cast<WORD>(moment.minute);
    time.wSecond = static_cast<WORD>(moment.second);
    time.wMilliseconds = static_cast<WORD>(moment.millisecond);
    // GetDateFormatW reads the weekday for "dddd".
    time.wDayOfWeek = static_cast<WORD>(dayOfWeek(moment.year, moment.month, moment.day));
    return time;
}

std::string toCp1252(const wchar_t* text, int length)
{
    if (length <= 0)
        return {};
    const int size = ::WideCharToMultiByte(1252, 0, text, length, nullptr, 0, "?", nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    ::WideCharToMultiByte(1252, 0, text, length, out.data(), size, "?", nullptr);
    return out;
}

}  // namespace

LocalDateTime localNow()
{
    SYSTEMTIME time{};
    ::GetLocalTime(&time);
    LocalDateTime moment;
    moment.year = time.wYear;
    moment.month = time.wMonth;
    moment.day = time.wDay;
    moment.hour = time.wHour;
    moment.minute = time.wMinute;
    moment.second = time.wSecond;
    moment.millisecond = time.wMilliseconds;
    return moment;
}

std::string dateTimeText(const LocalDateTime& moment)
{
    const SYSTEMTIME time = toSystemTime(moment);
    wchar_t buffer[128];
    // The lengths count the closing zero.
    int length = ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, buffer, 128);
    std::string text = toCp1252(buffer, length - 1);
    if (moment.hour != 0 || moment.minute != 0 || moment.second != 0) {
        length = ::GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &time, nullptr, buffer, 128);
        text.push_back(' ');
        text += toCp1252(buffer, length - 1);
    }
    return text;
}

}  // namespace rtl
