// The direct geodesic solver: worked examples, bit-exact agreement with an
// independent emulation of its 80-bit evaluation rule, agreement with
// GeographicLib's exact geodesic, and termination on any input.

#include <GeographicLib/GeodesicExact.hpp>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

#include "geodesy/DS02GEO.h"

namespace {

using X = rtl::Extended;

TDirectProblem solve(std::int32_t code, X lat, X lon, X azimuth, X distance)
{
    TDirectProblem problem;
    problem.Ellipsoid = code;
    problem.StartLat = lat;
    problem.StartLon = lon;
    problem.Azimuth = azimuth;
    problem.Distance = distance;
    GeodeticDirect(problem);
    return problem;
}

// ------------------------------------------------------- worked examples

struct ExampleCase {
    const char* name;
    std::int32_t code;
    X lat, lon, azimuth, distance;
    double endLat, endLon;  // degrees, to 9 decimals
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class DirectExampleTest : public testing::TestWithParam<ExampleCase> {};

TEST_P(DirectExampleTest, MatchesTheWorkedResultToNineDecimals)
{
    const ExampleCase& c = GetParam();
    const TDirectProblem p = solve(c.code, c.lat, c.lon, c.azimuth, c.distance);
    constexpr double HalfLastDecimal = 5e-10 + 1e-15;
    EXPECT_NEAR(static_cast<double>(p.EndLat), c.endLat, HalfLastDecimal);
    EXPECT_NEAR(static_cast<double>(p.EndLon), c.endLon, HalfLastDecimal);
}

const ExampleCase Examples[] = {
    {"EquatorNorth", 0, 0, 0, 0, 1000, 0.009043695, 0.000000000},
    {"EquatorNorthEast", 0, 0, 0, 45, 1000, 0.006394858, 0.006352048},
    {"EquatorEast", 0, 0, 0, 90, 1000, 0.000000000, 0.008983153},
    {"CapeTownNorthEast", 0, -33.9L, 18.4L, 45, 10000, -33.836227054, 18.476393008},
    {"CapeTownEast", 0, -33.9L, 18.4L, 90, 10000, -33.899952558, 18.508116364},
    {"CapeTownSouth", 0, -33.9L, 18.4L, 180, 10000, -33.990153933, 18.400000000},
    {"LondonNorthWest", 0, 51.5L, -0.1L, 300, 50000, 51.723031637, -0.726643037},
    {"TenThousandKilometres", 0, 10, 20, 30, 10000000, 58.623241471, 126.522586375},
    {"International", 15, -33.9L, 18.4L, 45, 10000, -33.836228591, 18.476389667},
    {"Airy", 2, -33.9L, 18.4L, 45, 10000, -33.836222137, 18.476400157},
    {"Sphere", 1, 0, 0, 0, 1000, 0.008983153, 0.000000000},
    {"NegativeDistanceGoesBack", 0, 0, 0, 0, -1000, -0.009043695, 0.000000000},
    {"LongitudePast180IsNotWrapped", 0, 0, 179.99L, 90, 5000, 0.000000000, 180.034915764},
    {"LongitudeBelowMinus180IsNotWrapped", 0, 0, 0, 90, 20003931, 0.000000000, -180.301630402},
    {"NorthPoleAlongItsMeridian", 0, 90, 0, 0, 1000, 89.991046966, 180.000000000},
    {"NorthPoleOtherMeridian", 0, 90, 30, 0, 1000, 89.991046966, 210.000000000},
    {"SouthPoleEast", 0, -90, 0, 90, 1000, -89.991046966, 90.000000000},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, DirectExampleTest, testing::ValuesIn(Examples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GeodeticDirectTest, CodesWithoutARowGiveTheWgs84ResultBitForBit)
{
    const TDirectProblem row26 = solve(26, -33.9248L, 18.4241L, 37, 123456);
    for (const std::int32_t code : {0, 20, -5, 27}) {
        const TDirectProblem p = solve(code, -33.9248L, 18.4241L, 37, 123456);
        EXPECT_EQ(p.EndLat, row26.EndLat) << "code " << code;
        EXPECT_EQ(p.EndLon, row26.EndLon) << "code " << code;
    }
}

TEST(GeodeticDirectTest, ZeroDistanceReturnsTheStart)
{
    const TDirectProblem p = solve(0, -33.9248L, 18.4241L, 123, 0);
    EXPECT_NEAR(static_cast<double>(p.EndLat), -33.9248, 1e-13);
    EXPECT_NEAR(static_cast<double>(p.EndLon), 18.4241, 1e-13);
}

TEST(GeodeticDirectTest, Azimuth360LandsOnAzimuth0)
{
    const TDirectProblem north = solve(0, -33.9248L, 18.4241L, 0, 1500);
    const TDirectProblem full = solve(0, -33.9248L, 18.4241L, 360, 1500);
    EXPECT_NEAR(static_cast<double>(full.EndLat - north.EndLat), 0, 1e-13);
    EXPECT_NEAR(static_cast<double>(full.EndLon - north.EndLon), 0, 1e-13);
}

// Where the exact answer is 0 the solver leaves a residue of the azimuth's
// rounding, of a size and sign fixed by the cosine of the rounded azimuth.
TEST(GeodeticDirectTest, EastAndWestOnTheEquatorLeaveTinyLatitudes)
{
    const double west = static_cast<double>(solve(0, 0, 0, 270, 1000).EndLat);
    const double east = static_cast<double>(solve(0, 0, 0, 90, 1000).EndLat);
    EXPECT_LT(west, -1.5e-18);
    EXPECT_GT(west, -1.9e-18);
    EXPECT_GT(east, 5.0e-19);
    EXPECT_LT(east, 6.0e-19);
}

TEST(GeodeticDirectTest, ChangesOnlyTheResultFields)
{
    TDirectProblem p;
    p.Ellipsoid = 15;
    p.StartLat = 12.5L;
    p.StartLon = -7.25L;
    p.Azimuth = 200;
    p.Distance = 3210;
    GeodeticDirect(p);
    EXPECT_EQ(p.Ellipsoid, 15);
    EXPECT_EQ(p.StartLat, 12.5L);
    EXPECT_EQ(p.StartLon, -7.25L);
    EXPECT_EQ(p.Azimuth, 200);
    EXPECT_EQ(p.Distance, 3210);
}

// ------------------------------------------- bit-exact evaluation rule

// The emulation (reference/direct_solver_reference.py) rounds every operation
// to a 64-bit significand and every assignment to a double, with correctly
// rounded sin, cos, sqrt and atan2. A formula evaluated in double instead of
// 80-bit, a missing or extra rounding, or a regrouped expression moves the
// last bits of a few percent of these results.
struct ReferenceCase {
    std::int32_t code;
    X lat, lon, azimuth, distance;
    X endLat, endLon;
};

constexpr ReferenceCase ReferenceCases[] = {
#include "direct_solver_reference.inc"
};

enum class Agreement { Exact, LastBits, Apart };

// Where the exact answer is 0 (a latitude east or west along the equator, a
// longitude due north or south) the result is the residue of an azimuth's
// rounding, sin or cos of a double near a multiple of 90 degrees; the x87
// unit reduces such arguments with its own 66-bit pi, which moves that
// residue by a few parts in 10^5. Elsewhere a result may sit a double's
// last bit or two away, no more.
Agreement compare(X got, X expected)
{
    if (got == expected)
        return Agreement::Exact;
    const X gap = std::fabs(got - expected);
    if (std::fabs(expected) < 1e-12L)
        return gap <= 1e-4L * std::fabs(expected) ? Agreement::Exact : Agreement::Apart;
    return gap <= 4 * std::numeric_limits<double>::epsilon() * std::fabs(expected) ? Agreement::LastBits
                                                                                   : Agreement::Apart;
}

// The x87 sine, cosine and arctangent are not correctly rounded in every
// case, so about one case in 500 lands a working quantity on the neighbouring
// double. Any real departure from the rule does so in far more cases.
TEST(GeodeticDirectTest, FollowsTheEvaluationRuleToTheLastBit)
{
    int inLastBits = 0;
    for (const ReferenceCase& c : ReferenceCases) {
        const TDirectProblem p = solve(c.code, c.lat, c.lon, c.azimuth, c.distance);
        const Agreement lat = compare(p.EndLat, c.endLat);
        const Agreement lon = compare(p.EndLon, c.endLon);
        if (lat == Agreement::Exact && lon == Agreement::Exact)
            continue;
        std::ostringstream s;
        s.precision(21);
        s << "code " << c.code << " from " << c.lat << ", " << c.lon << " azimuth " << c.azimuth
          << " distance " << c.distance << ": got " << p.EndLat << ", " << p.EndLon << " expected "
          << c.endLat << ", " << c.endLon;
        if (lat == Agreement::Apart || lon == Agreement::Apart)
            ADD_FAILURE() << s.str();
        else
            ++inLastBits;
    }
    EXPECT_LE(inLastBits, static_cast<int>(std::size(ReferenceCases) / 100))
        << "results off in their last bits, of " << std::size(ReferenceCases) << " cases";
}

// --------------------------------------------------- exact geodesic

struct OracleCase {
    const char* name;
    std::int32_t code;
    double lat, lon;  // start, degrees
};

void PrintTo(const OracleCase& c, std::ostream* os) { *os << c.name; }

class DirectOracleTest : public testing::TestWithParam<OracleCase> {};

// Vincenty's series agrees with the exact geodesic to about 0.1 mm (1e-9
// degree) out to 19,000 km. Positions are compared as the distance between
// the two end points, which stays meaningful at the poles where longitude
// does not.
TEST_P(DirectOracleTest, AgreesWithTheExactGeodesic)
{
    const OracleCase& c = GetParam();
    tGeoid geoid;
    GetGeoid(c.code, geoid);
    const GeographicLib::GeodesicExact exact(static_cast<double>(geoid.SemiMajor),
                                             static_cast<double>(geoid.Flattening));
    constexpr std::array Distances{1.0, 1000.0, 1500.0, 100000.0, 1000000.0,
                                   5000000.0, 10000000.0, 15000000.0, 19000000.0};
    double worst = 0;
    for (int step = 0; step <= 48; ++step) {
        const double azimuth = step * 7.5 + (step % 3 == 1 ? 0.123 : 0.0);
        for (const double distance : Distances) {
            const TDirectProblem p = solve(c.code, c.lat, c.lon, azimuth, distance);
            double lat2, lon2;
            exact.Direct(c.lat, c.lon, azimuth, distance, lat2, lon2);
            double gap;
            exact.Inverse(static_cast<double>(p.EndLat), static_cast<double>(p.EndLon), lat2, lon2,
                          gap);
            worst = std::max(worst, gap);
            EXPECT_LT(gap, 1e-4) << "azimuth " << azimuth << " distance " << distance;
            // Where longitude is well conditioned it must agree modulo 360
            // (the solver does not wrap it).
            if (std::fabs(lat2) < 89) {
                const double lonGap = std::remainder(static_cast<double>(p.EndLon) - lon2, 360.0);
                EXPECT_LT(std::fabs(lonGap), 1e-8) << "azimuth " << azimuth << " distance " << distance;
            }
        }
    }
    RecordProperty("worst_gap_m", std::to_string(worst));
}

const OracleCase OracleCases[] = {
    {"Wgs84Equator", 0, 0, 0},
    {"Wgs84CapeTown", 0, -33.9248, 18.4241},
    {"Wgs84Greenwich", 26, 51.4778, -0.0015},
    {"Wgs84NearNorthPole", 0, 89.9, 45},
    {"Wgs84NorthPole", 0, 90, 0},
    {"Wgs84SouthPole", 0, -90, 10},
    {"Wgs84Antimeridian", 0, 10, 179.99},
    {"Wgs84AntimeridianWest", 0, -60, -179.5},
    {"Sphere", 1, 45, 7},
    {"Airy", 2, 54.5, -3.2},
    {"Clarke1880", 7, -1.3, 36.8},
    {"International", 15, -33.9, 18.4},
    {"Krassovsky", 16, 55.75, 37.62},
    {"TopexPoseidon", 22, 20, -150},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, DirectOracleTest, testing::ValuesIn(OracleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------------------- termination

struct AbsurdCase {
    const char* name;
    X lat, lon, azimuth, distance;
    bool finite;  // whether the end point must still be a finite position
    double reach = 0;  // when above 0: how far (degrees) the end may lie from the start
};

void PrintTo(const AbsurdCase& c, std::ostream* os) { *os << c.name; }

class DirectTerminationTest : public testing::TestWithParam<AbsurdCase> {};

// Every input returns; none hangs in the iteration.
TEST_P(DirectTerminationTest, Returns)
{
    const AbsurdCase& c = GetParam();
    const TDirectProblem p = solve(0, c.lat, c.lon, c.azimuth, c.distance);
    if (c.finite) {
        EXPECT_TRUE(std::isfinite(p.EndLat));
        EXPECT_TRUE(std::isfinite(p.EndLon));
        if (c.reach > 0) {
            EXPECT_NEAR(static_cast<double>(p.EndLat - c.lat), 0.0, c.reach);
            EXPECT_NEAR(std::remainder(static_cast<double>(p.EndLon - c.lon), 360.0), 0.0, c.reach);
        }
    } else {
        EXPECT_TRUE(std::isnan(p.EndLat) || std::isnan(p.EndLon));
    }
}

constexpr X NaN = std::numeric_limits<X>::quiet_NaN();
constexpr X Inf = std::numeric_limits<X>::infinity();

const AbsurdCase AbsurdCases[] = {
    {"NanDistance", 10, 20, 30, NaN, false},
    {"NanLatitude", NaN, 20, 30, 1000, false},
    {"NanLongitude", 10, NaN, 30, 1000, false},
    {"NanAzimuth", 10, 20, NaN, 1000, false},
    {"InfiniteDistance", 10, 20, 30, Inf, false},
    {"MinusInfiniteDistance", 10, 20, 30, -Inf, false},
    {"InfiniteAzimuth", 10, 20, Inf, 1000, false},
    {"InfiniteLatitude", Inf, 20, 30, 1000, false},
    {"TwiceAroundTheWorld", 10, 20, 30, 80000000, true},
    {"BeyondTheConvergenceRange", 10, 20, 30, 3e8L, true},
    {"AMillionKilometres", 10, 20, 30, 1e9L, true},
    {"AstronomicalDistance", 10, 20, 30, 1.5e11L, true},
    {"Int32MaxMetres", -33.9248L, 18.4241L, 359, 2147483647, true},
    // Here the arc alternates between two neighbouring doubles for ever.
    {"ArcThatNeverSettles", 3, 10, 6, 2147483647, true},
    {"Int32MinMetres", -33.9248L, 18.4241L, 1, -2147483648.0L, true},
    {"HugeDistance", 10, 20, 30, 1e300L, true},
    // Beyond 2^63 radians the x87 sine and cosine would hand back their
    // operand; the end point must still be 1000 m from the start.
    {"HugeAzimuth", 10, 20, 1e30L, 1000, true, 0.02},
    {"AzimuthBeyondTrigRange", 10, 20, 1e25L, 1000, true, 0.02},
    {"AzimuthJustInsideTrigRange", 10, 20, 5e20L, 1000, true, 0.02},
    {"LatitudeBeyondThePole", 100, 20, 30, 1000, true},
    {"HugeLatitude", 1e10L, 20, 30, 1000, true},
    {"HugeLongitude", 10, 1e300L, 30, 1000, true},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, DirectTerminationTest, testing::ValuesIn(AbsurdCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
