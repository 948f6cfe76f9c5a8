/*
 * Checks the clock helpers against fixed cases: the fractional day count from 30 December 1899,
 * the short date-and-time text, the weekday number against std::chrono over eight centuries, and
 * whether the local time reads as a possible moment.
 */
#include "rtl/clock.h"

#include <chrono>
#include <clocale>
#include <gtest/gtest.h>

namespace {

struct DayCountCase {
    const char* name;
    rtl::LocalDateTime moment;
    double expected;
};

void PrintTo(const DayCountCase& c, std::ostream* os) { *os << c.name; }

class DayCountTest : public testing::TestWithParam<DayCountCase> {};

TEST_P(DayCountTest, CountsDaysSince30December1899)
{
    EXPECT_DOUBLE_EQ(rtl::dayCount(GetParam().moment), GetParam().expected);
}

// 1900-01-01 is two days after the epoch; noon adds 0.5; 06:00 adds 0.25 and 500 ms adds
// 0.5/86400. Before the epoch the time of day moves the count further from zero: 29 December is
// day -1 and 06:00 makes it -1.25, not -0.75.
const DayCountCase DayCountCases[] = {
    {"Epoch", {1899, 12, 30, 0, 0, 0, 0}, 0.0},
    {"FirstOf1900", {1900, 1, 1, 0, 0, 0, 0}, 2.0},
    {"LeapDay2000", {2000, 2, 29, 0, 0, 0, 0}, 36585.0},
    {"Noon", {2026, 12, 16, 12, 0, 0, 0}, 46372.5},
    {"WithMilliseconds", {2026, 12, 16, 6, 0, 0, 500}, 46372.25 + 0.5 / 86400.0},
    {"BeforeEpochFractionGoesAwayFromZero", {1899, 12, 29, 6, 0, 0, 0}, -1.25},
};

INSTANTIATE_TEST_SUITE_P(Rtl, DayCountTest, testing::ValuesIn(DayCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DateTimeTextTest : public testing::Test {
protected:
    // Pins the time locale to "C" so the expected texts do not depend on the environment's locale.
    void SetUp() override { std::setlocale(LC_TIME, "C"); }
};

TEST_F(DateTimeTextTest, DateThenBlankThenTime)
{
    // The 999 milliseconds are dropped, not rounded up to 09:05:08.
    EXPECT_EQ(rtl::dateTimeText({2026, 12, 16, 9, 5, 7, 999}), "12/16/26 09:05:07");
}

TEST_F(DateTimeTextTest, MidnightToTheSecondShowsTheDateAlone)
{
    // Milliseconds do not count here: 400 ms past midnight still prints the date alone, while one
    // second past prints the time.
    EXPECT_EQ(rtl::dateTimeText({2026, 1, 2, 0, 0, 0, 400}), "01/02/26");
    EXPECT_EQ(rtl::dateTimeText({2026, 1, 2, 0, 0, 1, 0}), "01/02/26 00:00:01");
}

// Every day from 1600 to 2400, against the standard library's calendar.
TEST(DayOfWeekTest, MatchesTheStandardCalendar)
{
    using namespace std::chrono;
    // The range crosses 1700, 1800 and 1900, which are not leap years, and 2000, which is; ASSERT
    // stops at the first wrong day instead of reporting every later one.
    for (sys_days date = sys_days(1600y / January / 1); date <= sys_days(2400y / December / 31); date += days(1)) {
        const year_month_day civil(date);
        const int y = static_cast<int>(civil.year());
        const int m = static_cast<int>(static_cast<unsigned>(civil.month()));
        const int d = static_cast<int>(static_cast<unsigned>(civil.day()));
        // c_encoding numbers Sunday 0 through Saturday 6, so dayOfWeek must use the same
        // numbering.
        ASSERT_EQ(rtl::dayOfWeek(y, m, d), static_cast<int>(weekday(date).c_encoding())) << y << "-" << m << "-" << d;
    }
}

TEST(DayOfWeekTest, KnownDays)
{
    EXPECT_EQ(rtl::dayOfWeek(1970, 1, 1), 4);    // a Thursday
    EXPECT_EQ(rtl::dayOfWeek(1969, 12, 31), 3);  // a Wednesday, before the count's start
    EXPECT_EQ(rtl::dayOfWeek(2000, 2, 29), 2);   // a Tuesday
    EXPECT_EQ(rtl::dayOfWeek(1899, 12, 30), 6);  // a Saturday
}

TEST(LocalNowTest, IsAPlausibleMoment)
{
    const rtl::LocalDateTime now = rtl::localNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LE(now.millisecond, 999);
}

}  // namespace
