// The ring stream's work items (formats::support::FeatureGroups): every
// feature of the file's order once and in order, grouped by centre and kind,
// each group within MaxGroupPoints (one feature at least), so that a centre
// of many large rings is still handed over in small items; and the points
// each group's features get are ringPoints's and radialPath's.

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "formats/ring_stream.h"

namespace {

using formats::support::Feature;
using formats::support::FeatureGroup;
using formats::support::FeatureGroups;
using formats::support::FeatureOrder;
using formats::support::MaxGroupPoints;

struct GroupCase {
    const char* name;
    std::size_t centres;
    const char* radius;     // the interval of the rings
    std::int32_t rings;     // a centre
    int radials;
    int points;
    std::size_t groups;     // work items in all
    std::size_t largest;    // features in the largest group
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

formats::RingSet setOf(const GroupCase& c)
{
    formats::RingSet set;
    for (std::size_t k = 0; k < c.centres; ++k)
        set.centres.push_back({{-60.0L + static_cast<rtl::Extended>(k % 120), 10}, "c" + std::to_string(k)});
    set.rings.rings = c.rings;
    set.rings.interval = *ring::parseRadius(c.radius);
    set.rings.radials = c.radials;
    set.points = c.points;
    return set;
}

// What a feature counts of a group's points.
std::size_t pointsOf(const formats::RingSet& set, const Feature& feature)
{
    if (!feature.radial())
        return static_cast<std::size_t>(set.points);
    return static_cast<std::size_t>(std::ceil(std::fabs(feature.radius.metres) / ring::RadialFirstStep)) + 1;
}

class FeatureGroupsTest : public testing::TestWithParam<GroupCase> {};

TEST_P(FeatureGroupsTest, EveryFeatureOnceInOrderInBoundedGroupsOfOneCentreAndKind)
{
    const GroupCase& c = GetParam();
    const formats::RingSet set = setOf(c);
    FeatureOrder order(set);
    FeatureGroups groups(set);
    std::size_t count = 0, largest = 0;
    while (const std::optional<FeatureGroup> group = groups.next()) {
        ++count;
        ASSERT_FALSE(group->features.empty());
        largest = std::max(largest, group->features.size());
        std::size_t points = 0;
        for (const Feature& feature : group->features) {
            const std::optional<Feature> expected = order.next();
            ASSERT_TRUE(expected) << "a feature past the file's last";
            EXPECT_EQ(feature.inFile, expected->inFile);
            EXPECT_EQ(feature.centre, group->features.front().centre) << "one centre a group";
            EXPECT_EQ(feature.kind, group->features.front().kind) << "one kind a group";
            points += pointsOf(set, feature);
        }
        if (group->features.size() > 1) {
            EXPECT_LE(points, MaxGroupPoints) << "group " << count;
        }
    }
    EXPECT_FALSE(order.next()) << "a feature left out";
    EXPECT_EQ(count, c.groups);
    EXPECT_EQ(largest, c.largest);
}

const GroupCase GroupCases[] = {
    // A centre's three rings of 361 points: one item a centre.
    {"ThreeRingsACentre", 1000, "1km", 3, 0, ring::DefaultRingPoints, 1000, 3},
    // 4096 / 361: eleven rings an item.
    {"ManyRingsACentre", 2, "1km", 300, 0, ring::DefaultRingPoints, 2 * 28, 11},
    // Rings of exactly MaxGroupPoints go one an item; of half as many, two.
    {"RingsOfTheWholeBudget", 1, "1km", 5, 0, static_cast<int>(MaxGroupPoints), 5, 1},
    {"RingsOfHalfTheBudget", 1, "1km", 5, 0, static_cast<int>(MaxGroupPoints / 2), 3, 2},
    {"RingsOfHalfTheBudgetAndOne", 1, "1km", 5, 0, static_cast<int>(MaxGroupPoints / 2) + 1, 5, 1},
    // The largest centre of all: 10,000 rings of a million points, an item a ring.
    {"TenThousandRingsOfAMillionPoints", 1, "1km", ring::MaxRings, 0, ring::MaxRingPoints, ring::MaxRings, 1},
    // Radials of 4 km (2 points of first steps each) after the rings, a
    // centre's in one item; of 2000 km (21) in items of 195.
    {"ShortRadials", 3, "1km", 4, 360, ring::DefaultRingPoints, 3 + 3, 360},
    {"LongRadials", 1, "500km", 4, 3600, 37, 1 + 19, 195},
};
INSTANTIATE_TEST_SUITE_P(Formats, FeatureGroupsTest, testing::ValuesIn(GroupCases),
                         [](const auto& info) { return std::string(info.param.name); });

bool samePoints(const std::vector<TGeoPosition>& a, const std::vector<TGeoPosition>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (std::memcmp(&a[k].Latitude, &b[k].Latitude, 10) != 0 ||
            std::memcmp(&a[k].Longitude, &b[k].Longitude, 10) != 0)
            return false;
    return true;
}

// Each feature of each group gets the points of its own: ringPoints's for a
// ring, bit for bit, and radialPath's for a radial.
TEST(FeatureGroupPointsTest, AreEachFeaturesOwnBitForBit)
{
    formats::RingSet set;
    set.centres = {{{89.5L, 179.5L}, "pole"}, {{-16.5L, 179.9999L}, "antimeridian"}, {{0, 0}, "origin"}};
    set.centres[1].own.radii = {*ring::parseRadius("-2nm"), *ring::parseRadius("20003931m")};
    set.rings.radii = {*ring::parseRadius("5km"), *ring::parseRadius("1500km"), *ring::parseRadius("1m")};
    set.rings.radials = 5;
    set.radialStart = 7.5L;
    set.points = 91;
    set.ellipsoid = 4;
    const ring::RingAzimuths azimuths(set.points);
    FeatureGroups groups(set);
    std::size_t features = 0;
    while (const std::optional<FeatureGroup> group = groups.next())
        formats::support::forEachPoints(
            set, azimuths, *group, [&](const Feature& feature, const formats::support::FeaturePoints& points) {
                ++features;
                const formats::support::FeaturePoints alone = formats::support::featurePoints(set, feature);
                EXPECT_TRUE(samePoints(points.points, alone.points)) << "feature " << feature.inFile;
                EXPECT_EQ(points.distances, alone.distances) << "feature " << feature.inFile;
            });
    EXPECT_EQ(features, 3 + 2 + 3 + 3 * 5u);
}

}  // namespace
