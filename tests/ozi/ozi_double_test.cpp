/*
 * Tests ozi::OziApiDouble, whose constructor flag decides whether oziFindOzi reports OziExplorer
 * as found (0) or not found (non-zero). doubleClick and deliver pass events to the registered
 * callback, which here is MapDblClick, so its results show up through ozi::lastDblClick. Every API
 * call is logged by name in calls(), and each load is also kept with its arguments in loadCalls().
 * The fixture clears the stored position around each test.
 */
#include "ozi/ozi_double.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class OziApiDoubleTest : public testing::Test {
protected:
    void SetUp() override { ozi::test_seam::resetLastDblClick(); }
    void TearDown() override { ozi::test_seam::resetLastDblClick(); }
};

TEST_F(OziApiDoubleTest, FoundDeliversDoubleClicksToTheRegisteredCallback)
{
    // true means found, so oziFindOzi must answer 0.
    ozi::OziApiDouble api(true);
    ASSERT_EQ(api.oziFindOzi(), 0);
    api.oziMapDblClickON(&MapDblClick);
    EXPECT_EQ(api.registeredCallback(), &MapDblClick);

    // true means the click reached the registered callback.
    EXPECT_TRUE(api.doubleClick(-27.5, 153.0625));
    EXPECT_EQ(ozi::lastDblClick().DblClickLat, -27.5);
    EXPECT_EQ(ozi::lastDblClick().DblClickLon, 153.0625);
}

TEST_F(OziApiDoubleTest, NotFoundAnswersNonZeroAndNothingReachesTheCallbackUnregistered)
{
    ozi::OziApiDouble api(false);
    EXPECT_NE(api.oziFindOzi(), 0);
    // Not found and with no callback registered, doubleClick answers false and the stored position
    // keeps its reset zeros.
    EXPECT_FALSE(api.doubleClick(45, 90));
    EXPECT_EQ(ozi::lastDblClick().DblClickLat, 0);
    EXPECT_EQ(ozi::lastDblClick().DblClickLon, 0);
}

TEST_F(OziApiDoubleTest, DeliveredEventsGoThroughTheNameCheck)
{
    ozi::OziApiDouble api;
    api.oziMapDblClickON(&MapDblClick);
    ozi::MapDblClickArgs args;
    args.EventName = "map_click";
    args.Latitude = 5;
    args.Longitude = 6;
    // deliver answers true even though MapDblClick then rejects the name "map_click", so the
    // latitude stays 0.
    EXPECT_TRUE(api.deliver(args));
    EXPECT_EQ(ozi::lastDblClick().DblClickLat, 0);
}

struct LoadCase {
    const char* name;
    bool found;
    // The value that setLoadResult makes oziLoadTRKfile return.
    std::int32_t result;
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class OziApiDoubleLoadTest : public testing::TestWithParam<LoadCase> {};

// Loading is asked for whether OziExplorer was found or not, and the chosen
// answer comes back either way.
TEST_P(OziApiDoubleLoadTest, RecordsEveryLoadAndAnswersTheChosenResult)
{
    ozi::OziApiDouble api(GetParam().found);
    api.setLoadResult(GetParam().result);
    // Two loads with different paths check that each is recorded, in order, with the path kept
    // whole, spaces included.
    EXPECT_EQ(api.oziLoadTRKfile(50, "/tracks/ring one.plt"), GetParam().result);
    EXPECT_EQ(api.oziLoadTRKfile(50, "/tracks/ring two.plt"), GetParam().result);
    using Load = ozi::OziApiDouble::LoadCall;
    EXPECT_EQ(api.loadCalls(),
              (std::vector<Load>{{50, "/tracks/ring one.plt"}, {50, "/tracks/ring two.plt"}}));
    EXPECT_EQ(api.calls(), (Calls{"oziLoadTRKfile", "oziLoadTRKfile"}));
}

INSTANTIATE_TEST_SUITE_P(Results, OziApiDoubleLoadTest,
                         testing::Values(LoadCase{"FoundLoaded", true, 0},
                                         LoadCase{"FoundNotLoaded", true, 1},
                                         LoadCase{"NotFoundLoaded", false, 0},
                                         LoadCase{"NotFoundNegative", false, -1}),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(OziApiDoubleCalls, AreLoggedInOrder)
{
    ozi::OziApiDouble api;
    // Each call adds one entry in the order it was made, whatever it returns.
    api.oziFindOzi();
    api.oziMapDblClickON(&MapDblClick);
    api.oziLoadTRKfile(50, "ring.plt");
    api.oziCloseApi();
    EXPECT_EQ(api.calls(),
              (Calls{"oziFindOzi", "oziMapDblClickON", "oziLoadTRKfile", "oziCloseApi"}));
}

}  // namespace
