// The points of a radial against GeographicLib: each on the exact geodesic
// at its distance, and each straight segment between two of them (straight
// on the plane of longitude and latitude) within 1 m of that geodesic.

#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicExact.hpp>
#include <cmath>
#include <gtest/gtest.h>

#include "ring/DS04RING.h"

namespace {

struct SpokeCase {
    const char* name;
    double lat, lon, azimuth, metres;
};

class RadialPathTest : public testing::TestWithParam<SpokeCase> {};

// A point as the files write it: nine decimals of a degree.
double written(rtl::Extended degrees) { return std::round(static_cast<double>(degrees) * 1e9) / 1e9; }

// The shortest distance on the ellipsoid from `lat, lon` to the straight
// segment a..b on the plane (b's longitude taken the short way from a's),
// by a golden-section search along the segment.
double gapToSegment(const GeographicLib::Geodesic& geodesic, double lat, double lon, double latA, double lonA,
                    double latB, double lonB)
{
    double step = std::remainder(lonB - lonA, 360.0);
    const auto gapAt = [&](double t) {
        double apart;
        geodesic.Inverse(lat, lon, latA + t * (latB - latA), lonA + t * step, apart);
        return apart;
    };
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double lo = 0, hi = 1;
    for (int i = 0; i < 60; ++i) {
        const double m1 = hi - ratio * (hi - lo), m2 = lo + ratio * (hi - lo);
        if (gapAt(m1) < gapAt(m2))
            hi = m2;
        else
            lo = m1;
    }
    return std::min({gapAt(lo), gapAt(0), gapAt(1)});
}

TEST_P(RadialPathTest, OnTheGeodesicAndWithinAMetreOfIt)
{
    const SpokeCase& c = GetParam();
    const ring::RadialPath path = ring::radialPath({c.lat, c.lon}, c.azimuth, c.metres, 0);
    ASSERT_EQ(path.points.size(), path.distances.size());
    ASSERT_GE(path.points.size(), 2u);
    EXPECT_EQ(path.distances.front(), 0);
    EXPECT_EQ(path.distances.back(), c.metres);
    EXPECT_EQ(path.points.front().Latitude, c.lat);
    EXPECT_EQ(path.points.front().Longitude, c.lon);

    const GeographicLib::GeodesicExact& exact = GeographicLib::GeodesicExact::WGS84();
    const GeographicLib::Geodesic& geodesic = GeographicLib::Geodesic::WGS84();
    double worstGap = 0;
    for (std::size_t k = 0; k < path.points.size(); ++k) {
        const double s = static_cast<double>(path.distances[k]);
        if (k > 0) {
            ASSERT_GT(path.distances[k], path.distances[k - 1]) << "point " << k;
        }
        double lat, lon, apart;
        exact.Direct(c.lat, c.lon, c.azimuth, s, lat, lon);
        exact.Inverse(lat, lon, written(path.points[k].Latitude), written(path.points[k].Longitude), apart);
        EXPECT_LT(apart, 1e-3) << "point " << k << " at " << s << " m";
        if (k == 0)
            continue;
        const double sA = static_cast<double>(path.distances[k - 1]);
        const double latA = static_cast<double>(path.points[k - 1].Latitude);
        const double lonA = static_cast<double>(path.points[k - 1].Longitude);
        const double latB = static_cast<double>(path.points[k].Latitude);
        const double lonB = static_cast<double>(path.points[k].Longitude);
        for (const double f : {0.25, 0.5, 0.75}) {
            exact.Direct(c.lat, c.lon, c.azimuth, sA + f * (s - sA), lat, lon);
            worstGap = std::max(worstGap, gapToSegment(geodesic, lat, lon, latA, lonA, latB, lonB));
        }
    }
    EXPECT_LT(worstGap, static_cast<double>(ring::RadialTolerance)) << path.points.size() << " points";
}

INSTANTIATE_TEST_SUITE_P(Spokes, RadialPathTest,
                         testing::Values(SpokeCase{"ShortNorthEast", 45, 7, 30, 500},
                                         SpokeCase{"EastAtSixtyNorth", 60, 10, 90, 1'000'000},
                                         SpokeCase{"AlongTheEquator", 0, 0, 90, 3'000'000},
                                         SpokeCase{"OverTheNorthPole", 80, 10, 0, 2'500'000},
                                         SpokeCase{"PastTheSouthPole", -85, 20, 175, 1'200'000},
                                         SpokeCase{"AcrossTheAntimeridian", -16.5, 179.5, 80, 150'000}),
                         [](const testing::TestParamInfo<SpokeCase>& info) { return std::string(info.param.name); });

}  // namespace
