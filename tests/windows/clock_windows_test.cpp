// The date-and-time text on Windows: the user's short date, then, unless the
// time is 00:00:00 to the second, one blank and the user's long time.
#include <gtest/gtest.h>

#include "rtl/clock.h"

namespace {

TEST(WindowsDateTimeTextTest, DateThenBlankThenTimeUnlessMidnight)
{
    const std::string midnight = rtl::dateTimeText({2026, 12, 16, 0, 0, 0, 400});
    const std::string morning = rtl::dateTimeText({2026, 12, 16, 9, 5, 7, 999});
    ASSERT_FALSE(midnight.empty());
    EXPECT_NE(midnight.find("16"), std::string::npos) << midnight;
    EXPECT_NE(midnight.find("12"), std::string::npos) << midnight;
    ASSERT_GT(morning.size(), midnight.size() + 1) << morning;
    EXPECT_EQ(morning.substr(0, midnight.size() + 1), midnight + " ");
    const std::string time = morning.substr(midnight.size() + 1);
    EXPECT_NE(time.find("05"), std::string::npos) << time;
    EXPECT_NE(time.find("07"), std::string::npos) << time;
    EXPECT_EQ(rtl::dateTimeText({2026, 12, 16, 0, 0, 1, 0}).substr(0, midnight.size() + 1), midnight + " ");
}

}  // namespace
