// The solver split into a start, its lines and their positions
// (geodesy::DirectFromStart and geodesy::GeodesicLine, which GeodeticDirect
// now is) against the solver in one call as it was written before: a million
// random problems, bit for bit, each way the split is used (lines of tabled
// azimuth sines shared by many starts among them), and the edge rings.

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "geodesy/DS02GEO.h"
#include "tests/geodesy/solver_in_one_call.h"

namespace {

using X = rtl::Extended;

// The 80 bits of an x87 value (the rest of a long double is padding).
bool sameBits(X a, X b) { return std::memcmp(&a, &b, 10) == 0; }

// The same number to the last bit, or both not a number. A NaN's sign is not
// the source's to fix: the compiler may move a negation across a product
// (-x * y as -(x * y)), and which of two NaNs an operation passes on depends
// on the order it is handed them. Every writer prints a NaN as "NAN",
// whatever its sign.
bool sameResult(X a, X b) { return sameBits(a, b) || (std::isnan(a) && std::isnan(b)); }

// Random problems of every kind the program meets, and some it only might:
// starts anywhere (poles and the equator exactly among them), longitudes
// beyond +-180, whole-degree azimuths as a ring has them and any others,
// whole and fractional distances from 0 to beyond half the world, negative
// ones, and every ellipsoid code with codes without a row.
class RandomProblems {
public:
    // A problem with its ellipsoid and start drawn, the rest to fill.
    TDirectProblem start()
    {
        TDirectProblem problem;
        problem.Ellipsoid = ellipsoid();
        problem.StartLat = latitude();
        problem.StartLon = longitude();
        return problem;
    }
    std::int32_t ellipsoid() { return std::uniform_int_distribution<std::int32_t>(-1, 27)(random_); }
    X latitude()
    {
        switch (pick(40)) {
        case 0: return 90;
        case 1: return -90;
        case 2: return 0;
        default: return uniform(-90, 90);
        }
    }
    X longitude() { return pick(10) == 0 ? uniform(-540, 540) : uniform(-180, 180); }
    X azimuth() { return pick(2) == 0 ? X(pick(361)) : uniform(-720, 720); }
    X distance()
    {
        switch (pick(20)) {
        case 0: return 0;
        case 1: return -std::exp(uniform(0, 16.8L));
        case 2: return std::exp(uniform(16, 19.2L));  // beyond half the world
        default: {
            const X metres = std::exp(uniform(0, 16.8L));  // 1 m .. 20,000 km
            return pick(2) == 0 ? std::floor(metres) : metres;
        }
        }
    }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    // Uniform in [low, high) with all 64 bits of the significand random.
    X uniform(X low, X high) { return low + (high - low) * X(random_()) * 0x1p-64L; }

    std::mt19937_64 random_{20261217};
};

std::string described(const TDirectProblem& p, const TDirectProblem& expected)
{
    std::ostringstream s;
    s.precision(21);
    s << "code " << p.Ellipsoid << " from " << p.StartLat << ", " << p.StartLon << " azimuth " << p.Azimuth
      << " distance " << p.Distance << ": got " << p.EndLat << ", " << p.EndLon << " expected " << expected.EndLat
      << ", " << expected.EndLon;
    return s.str();
}

// Whether `got`'s results are the one-call solver's on its inputs; the first
// ten that are not are reported, all are counted in `differing`.
void expectOneCallResult(const TDirectProblem& got, int& differing)
{
    TDirectProblem expected = got;
    geodesy_test::directInOneCall(expected);
    if ((!sameResult(got.EndLat, expected.EndLat) || !sameResult(got.EndLon, expected.EndLon)) && ++differing <= 10)
        ADD_FAILURE() << described(got, expected);
}

// 100,000 starts, ten solutions from each (the way a ring uses a start), and
// GeodeticDirect itself on one problem of every start.
TEST(SplitSolverTest, AMillionRandomProblemsGiveTheOneCallResultsBitForBit)
{
    constexpr int Starts = 100000;
    constexpr int SolutionsAStart = 10;
    RandomProblems random;
    int differing = 0;
    for (int s = 0; s < Starts && differing < 10; ++s) {
        TDirectProblem got = random.start();
        const geodesy::DirectFromStart start(got.Ellipsoid, got.StartLat, got.StartLon);
        for (int k = 0; k < SolutionsAStart; ++k) {
            got.Azimuth = random.azimuth();
            got.Distance = random.distance();
            if (k == 0)
                GeodeticDirect(got);
            else
                start.solve(got.Azimuth, got.Distance, got.EndLat, got.EndLon);
            expectOneCallResult(got, differing);
        }
    }
    EXPECT_EQ(differing, 0);
}

// 25,000 starts, four lines from each, every line asked for ten distances
// (the way a ring set asks each azimuth for every radius): a million
// positions, each against a call of its own.
TEST(SplitSolverTest, AMillionRandomLinePositionsGiveTheOneCallResultsBitForBit)
{
    constexpr int Starts = 25000;
    constexpr int LinesAStart = 4;
    constexpr int PositionsALine = 10;
    RandomProblems random;
    int differing = 0;
    for (int s = 0; s < Starts && differing < 10; ++s) {
        TDirectProblem got = random.start();
        const geodesy::DirectFromStart start(got.Ellipsoid, got.StartLat, got.StartLon);
        for (int l = 0; l < LinesAStart; ++l) {
            got.Azimuth = random.azimuth();
            // Built both ways: from the start's line() and by the constructor.
            const geodesy::GeodesicLine line =
                l % 2 == 0 ? start.line(got.Azimuth) : geodesy::GeodesicLine(start, got.Azimuth);
            for (int k = 0; k < PositionsALine; ++k) {
                got.Distance = random.distance();
                line.position(got.Distance, got.EndLat, got.EndLon);
                expectOneCallResult(got, differing);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// One table of azimuth sines (the 361 whole degrees of a ring and as many
// random azimuths), worked out once and shared by 100,000 random starts, ten
// positions each: a million positions from lines of tabled sines, each
// against a call of its own.
TEST(SplitSolverTest, AMillionPositionsFromOneTableOfSinesGiveTheOneCallResultsBitForBit)
{
    constexpr int Starts = 100000;
    constexpr int PositionsAStart = 10;
    RandomProblems random;
    std::vector<X> azimuths;
    for (int k = 0; k <= 360; ++k)
        azimuths.push_back(k);
    for (int k = 0; k <= 360; ++k)
        azimuths.push_back(random.azimuth());
    std::vector<geodesy::AzimuthSines> table;
    for (const X azimuth : azimuths)
        table.push_back(geodesy::azimuthSines(azimuth));
    std::mt19937 pick(34);
    std::uniform_int_distribution<std::size_t> entry(0, azimuths.size() - 1);
    int differing = 0;
    for (int s = 0; s < Starts && differing < 10; ++s) {
        TDirectProblem got = random.start();
        const geodesy::DirectFromStart start(got.Ellipsoid, got.StartLat, got.StartLon);
        const std::size_t k = entry(pick);
        got.Azimuth = azimuths[k];
        const geodesy::GeodesicLine line(start, table[k]);
        for (int p = 0; p < PositionsAStart; ++p) {
            got.Distance = random.distance();
            line.position(got.Distance, got.EndLat, got.EndLon);
            expectOneCallResult(got, differing);
        }
    }
    EXPECT_EQ(differing, 0);
}

// ----------------------------------------------------------- the edge rings

constexpr X NaN = std::numeric_limits<X>::quiet_NaN();
constexpr X Inf = std::numeric_limits<X>::infinity();

// Distances every edge ring is asked for, metres: none, the shortest, the
// other way, a quarter and half a meridian (the antipode of a start on it)
// and just past it, half the equator, the largest radius and its negative
// (where the arc may never settle and the iteration ends after its most
// passes), beyond the convergence range, and what is no distance at all.
const std::vector<X> EdgeDistances{0,        -0.0L,    1,           -7,          1500,        -1500,
                                   10001966, 20003931, 20003931.5L, 20003932,    20037508.34L,
                                   -20037508.34L,      2147483647,  -2147483648.0L, 3e8L,    1e300L,
                                   NaN,      Inf,      -Inf};

struct EdgeRing {
    const char* name;
    std::int32_t code;  // ellipsoid
    X lat, lon;         // start, degrees
};

void PrintTo(const EdgeRing& c, std::ostream* os) { *os << c.name; }

class GeodesicLineEdgeTest : public testing::TestWithParam<EdgeRing> {};

// Each whole-degree azimuth of a ring (0..360), and as many off the whole
// degrees and beyond one turn.
const std::vector<X>& edgeAzimuths()
{
    static const std::vector<X> azimuths = [] {
        std::vector<X> all;
        for (int k = 0; k <= 360; ++k) {
            all.push_back(k);
            all.push_back(static_cast<X>(k) * 360 / 7 - 720);
        }
        for (const X extreme : {-0.0L, 5e20L, 1e25L, NaN, Inf})
            all.push_back(extreme);
        return all;
    }();
    return azimuths;
}

// Their sines, worked out once for every edge ring, as a ring set shares them.
const std::vector<geodesy::AzimuthSines>& edgeAzimuthSines()
{
    static const std::vector<geodesy::AzimuthSines> table = [] {
        std::vector<geodesy::AzimuthSines> all;
        for (const X azimuth : edgeAzimuths())
            all.push_back(geodesy::azimuthSines(azimuth));
        return all;
    }();
    return table;
}

// Every edge azimuth's line, built from the azimuth and from the shared
// table of sines, asked for every edge distance.
TEST_P(GeodesicLineEdgeTest, EveryAzimuthAndDistanceGivesTheOneCallResultBitForBit)
{
    const EdgeRing& c = GetParam();
    const geodesy::DirectFromStart start(c.code, c.lat, c.lon);
    int differing = 0;
    for (std::size_t k = 0; k < edgeAzimuths().size(); ++k) {
        const X azimuth = edgeAzimuths()[k];
        for (const geodesy::GeodesicLine& line :
             {start.line(azimuth), geodesy::GeodesicLine(start, edgeAzimuthSines()[k])}) {
            for (const X distance : EdgeDistances) {
                TDirectProblem got;
                got.Ellipsoid = c.code;
                got.StartLat = c.lat;
                got.StartLon = c.lon;
                got.Azimuth = azimuth;
                got.Distance = distance;
                line.position(distance, got.EndLat, got.EndLon);
                expectOneCallResult(got, differing);
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

const EdgeRing EdgeRings[] = {
    {"NorthPole", 0, 90, 0},
    {"SouthPole", 26, -90, 45},
    {"NearNorthPole", 0, 89.99999L, -179.99999L},
    {"NearSouthPole", 11, -89.9999999L, 0.5L},
    {"Equator", 26, 0, 0},
    {"EquatorOnTheAntimeridian", 0, 0, 180},
    {"AntimeridianEast", 0, -16.5L, 179.9999L},
    {"AntimeridianWest", 0, 64.25L, -179.9999L},
    {"LongitudeBeyondOneTurn", 0, 10, 540},
    {"CapeTown", 0, -33.9248L, 18.4241L},
    // From 3 N, azimuth 6 (a whole degree above), over 2147483647 m the arc
    // alternates between two neighbouring doubles for ever.
    {"ArcThatNeverSettles", 0, 3, 10},
    {"Sphere", 1, 45, 7},
    {"Airy", 2, 54.5L, -3.2L},
    {"Code20HasNoRow", 20, -33.9248L, 18.4241L},
    {"CodeMinus1HasNoRow", -1, 51.4778L, -0.0015L},
    {"Code27HasNoRow", 27, 89.99999L, 0},
    {"LatitudeBeyondThePole", 0, 100, 20},
    {"NanLatitude", 0, NaN, 20},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, GeodesicLineEdgeTest, testing::ValuesIn(EdgeRings),
                         [](const auto& info) { return std::string(info.param.name); });

// The line keeps what it needs of its start: asked after the start is gone,
// and when copied, it gives the one-call bits.
TEST(GeodesicLineTest, OutlivesItsStartAndCopiesAsAValue)
{
    TDirectProblem expected;
    expected.Ellipsoid = 15;
    expected.StartLat = -33.9L;
    expected.StartLon = 18.4L;
    expected.Azimuth = 45;
    expected.Distance = 10000;
    std::vector<geodesy::GeodesicLine> lines;
    {
        const geodesy::DirectFromStart start(expected.Ellipsoid, expected.StartLat, expected.StartLon);
        lines.push_back(start.line(expected.Azimuth));
    }
    lines.push_back(lines.front());
    geodesy_test::directInOneCall(expected);
    for (const geodesy::GeodesicLine& line : lines) {
        X lat, lon;
        line.position(expected.Distance, lat, lon);
        EXPECT_TRUE(sameBits(lat, expected.EndLat) && sameBits(lon, expected.EndLon));
    }
}

}  // namespace
