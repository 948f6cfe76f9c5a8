// ring::concentricRingPoints, a centre's rings azimuth by azimuth from a
// table of the ring's azimuth sines, against ring::ringPoints for each
// radius alone: every point bit for bit.

#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

#include "ring/DS04RING.h"

namespace {

using X = rtl::Extended;

// The 80 bits of an x87 value (the rest of a long double is padding).
bool sameBits(X a, X b) { return std::memcmp(&a, &b, 10) == 0; }

struct ConcentricCase {
    const char* name;
    X lat, lon;  // centre, degrees
    std::vector<X> radii;  // metres
    std::int32_t ellipsoid;
    int points;
};

void PrintTo(const ConcentricCase& c, std::ostream* os) { *os << c.name; }

class ConcentricRingsTest : public testing::TestWithParam<ConcentricCase> {};

TEST_P(ConcentricRingsTest, EachRingIsRingPointsOfItsRadiusBitForBit)
{
    const ConcentricCase& c = GetParam();
    const std::vector<std::vector<TGeoPosition>> rings =
        ring::concentricRingPoints({c.lat, c.lon}, c.radii, c.ellipsoid, c.points);
    ASSERT_EQ(rings.size(), c.radii.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        const std::vector<TGeoPosition> alone = ring::ringPoints({c.lat, c.lon}, c.radii[i], c.ellipsoid, c.points);
        ASSERT_EQ(rings[i].size(), alone.size()) << "radius " << c.radii[i];
        int differing = 0;
        for (std::size_t k = 0; k < alone.size(); ++k) {
            const TGeoPosition& got = rings[i][k];
            if ((!sameBits(got.Latitude, alone[k].Latitude) || !sameBits(got.Longitude, alone[k].Longitude)) &&
                ++differing <= 5) {
                std::ostringstream s;
                s.precision(21);
                s << "radius " << c.radii[i] << " point " << k << ": got " << got.Latitude << ", " << got.Longitude
                  << " alone " << alone[k].Latitude << ", " << alone[k].Longitude;
                ADD_FAILURE() << s.str();
            }
        }
        EXPECT_EQ(differing, 0) << "radius " << c.radii[i];
    }
}

const ConcentricCase ConcentricCases[] = {
    {"ThreeRingsAtCapeTown", -33.9248L, 18.4241L, {1000, 2000, 5000}, 0, ring::DefaultRingPoints},
    // The order given is kept, equal radii and all.
    {"FallingAndRepeatedRadii", -33.9248L, 18.4241L, {5000, 1500, 1500, 1}, 26, ring::DefaultRingPoints},
    {"OneRing", 51.4778L, -0.0015L, {250000}, 0, ring::DefaultRingPoints},
    {"NoRing", 0, 0, {}, 0, ring::DefaultRingPoints},
    {"NorthPole", 90, 0, {1, 1500, 10001966, 20003931}, 0, ring::DefaultRingPoints},
    {"SouthPole", -90, 45, {1500, 250000}, 11, ring::DefaultRingPoints},
    {"EquatorOnTheAntimeridian", 0, 180, {1500, 20003931, 20037508.34L}, 0, ring::DefaultRingPoints},
    // Negative radii go through the opposite azimuths; 0 gives the centre.
    {"NegativeAndZeroRadii", 64.25L, -179.9999L, {-7, 0, -2147483648.0L}, 0, ring::DefaultRingPoints},
    // The arc from 3 N at azimuth 6 over the largest radius never settles.
    {"LargestRadius", 3, 10, {2147483647, 1500}, 0, ring::DefaultRingPoints},
    {"CodeWithoutARow", -16.5L, 179.9999L, {1500, 5000000}, 20, ring::DefaultRingPoints},
    {"Sphere", 45, 7, {1000, 100000}, 1, ring::DefaultRingPoints},
    // Fewest points, and a count whose azimuths are not whole degrees.
    {"FewestPoints", 10, 20, {1000, 2000}, 0, ring::MinRingPoints},
    {"PointsOffTheWholeDegrees", 10, 20, {1000, 9000000}, 0, 1000},
    // The most points whose azimuths' sines are tabled, and one more, whose
    // lines work out their own.
    {"MostTabledAzimuths", -45, 170, {1000, 3000000}, 0, ring::RingAzimuths::MaxTabledAzimuths + 1},
    {"OnePastTheTabledAzimuths", -45, 170, {1000, 3000000}, 0, ring::RingAzimuths::MaxTabledAzimuths + 2},
};

INSTANTIATE_TEST_SUITE_P(Ring, ConcentricRingsTest, testing::ValuesIn(ConcentricCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One table of a ring's azimuths shared by every centre of a set, each
// centre's rings still ringPoints's bits: the edge centres on several
// ellipsoids, each with the points of a ring of its own.
TEST(RingAzimuthsTest, OneTableServesEveryCentreBitForBit)
{
    const ring::RingAzimuths azimuths(ring::DefaultRingPoints);
    EXPECT_EQ(azimuths.points(), ring::DefaultRingPoints);
    EXPECT_EQ(azimuths.azimuth(0), 0);
    EXPECT_EQ(azimuths.azimuth(359), 359);
    const std::vector<X> radii{1000, 2000, 5000, 12000000};
    int differing = 0;
    for (const ConcentricCase& c : ConcentricCases)
        for (const std::int32_t code : {0, 2, 20}) {
            const auto rings = ring::concentricRingPoints({c.lat, c.lon}, radii, code, azimuths);
            for (std::size_t i = 0; i < radii.size(); ++i) {
                const auto alone = ring::ringPoints({c.lat, c.lon}, radii[i], code, ring::DefaultRingPoints);
                ASSERT_EQ(rings[i].size(), alone.size());
                for (std::size_t k = 0; k < alone.size(); ++k)
                    if ((!sameBits(rings[i][k].Latitude, alone[k].Latitude) ||
                         !sameBits(rings[i][k].Longitude, alone[k].Longitude)) &&
                        ++differing <= 5)
                        ADD_FAILURE() << c.name << " code " << code << " radius " << radii[i] << " point " << k;
            }
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
