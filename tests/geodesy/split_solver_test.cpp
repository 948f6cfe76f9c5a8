// The solver split into a start and its solutions (geodesy::DirectFromStart,
// which GeodeticDirect now is) against the solver in one call as it was
// written before: a million random problems, bit for bit.

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

#include "geodesy/DS02GEO.h"
#include "tests/geodesy/solver_in_one_call.h"

namespace {

using X = rtl::Extended;

// The 80 bits of an x87 value (the rest of a long double is padding).
bool sameBits(X a, X b) { return std::memcmp(&a, &b, 10) == 0; }

// Random problems of every kind the program meets, and some it only might:
// starts anywhere (poles and the equator exactly among them), longitudes
// beyond +-180, whole-degree azimuths as a ring has them and any others,
// whole and fractional distances from 0 to beyond half the world, negative
// ones, and every ellipsoid code with codes without a row.
class RandomProblems {
public:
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

// 100,000 starts, ten solutions from each (the way a ring uses a start), and
// GeodeticDirect itself on one problem of every start.
TEST(SplitSolverTest, AMillionRandomProblemsGiveTheOneCallResultsBitForBit)
{
    constexpr int Starts = 100000;
    constexpr int SolutionsAStart = 10;
    RandomProblems random;
    int differing = 0;
    for (int s = 0; s < Starts && differing < 10; ++s) {
        TDirectProblem problem;
        problem.Ellipsoid = random.ellipsoid();
        problem.StartLat = random.latitude();
        problem.StartLon = random.longitude();
        const geodesy::DirectFromStart start(problem.Ellipsoid, problem.StartLat, problem.StartLon);
        for (int k = 0; k < SolutionsAStart; ++k) {
            problem.Azimuth = random.azimuth();
            problem.Distance = random.distance();
            TDirectProblem expected = problem;
            geodesy_test::directInOneCall(expected);
            TDirectProblem got = problem;
            if (k == 0)
                GeodeticDirect(got);
            else
                start.solve(got.Azimuth, got.Distance, got.EndLat, got.EndLon);
            if (!sameBits(got.EndLat, expected.EndLat) || !sameBits(got.EndLon, expected.EndLon)) {
                ADD_FAILURE() << described(got, expected);
                ++differing;
            }
        }
    }
}

}  // namespace
