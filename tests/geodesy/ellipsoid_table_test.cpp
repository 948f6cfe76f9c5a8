// The ellipsoid table: every row's name and axes, the flattening the axes
// imply (against the reference 1/f of each row), and the fallback codes.

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include "geodesy/DS02GEO.h"

namespace {

using X = rtl::Extended;

// One row of expectations per table code. The name and both axes are compared bit for bit, so each
// literal must carry every digit the table stores, not a rounded value.
struct RowCase {
    const char* name;  // test name
    std::int32_t code;
    const char* ellipsoidName;
    X semiMajor;  // metres
    X semiMinor;  // metres
    // Zero here sends the test down the sphere branch, where flattening and e^2 must be exactly 0.
    // A row with 1/f would divide by zero there.
    double inverseFlattening;  // reference 1/f to 9 decimals; 0 for the sphere
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class EllipsoidRowTest : public testing::TestWithParam<RowCase> {};

// Reads the row through GetGeoid and compares the stored fields with EXPECT_EQ. Changing the last
// digit of any axis literal in the table or here fails the test; only the derived values get
// tolerances.
TEST_P(EllipsoidRowTest, NameAxesAndDerivedValues)
{
    const RowCase& row = GetParam();
    tGeoid geoid;
    GetGeoid(row.code, geoid);
    EXPECT_EQ(geoid.Name, row.ellipsoidName);
    EXPECT_EQ(geoid.SemiMajor, row.semiMajor);
    EXPECT_EQ(geoid.SemiMinor, row.semiMinor);
    // These hold for every row, the sphere included (a == b there), so they are checked before the
    // sphere branch returns.
    EXPECT_GE(geoid.SemiMajor, geoid.SemiMinor);
    EXPECT_GT(geoid.SemiMinor, 0);
    // The sphere returns early because 1 / Flattening would be infinite and the e^2 ratio below
    // would be 0 / 0.
    if (row.inverseFlattening == 0) {
        EXPECT_EQ(geoid.Flattening, 0);
        EXPECT_EQ(geoid.EccSquared, 0);
        return;
    }
    // The reference is rounded to 9 decimals; 1/f moves by 0.014 per metre of
    // b, so this also pins each axis to a few hundredths of a micrometre.
    EXPECT_NEAR(static_cast<double>(1 / geoid.Flattening), row.inverseFlattening, 5.1e-10);
    // e^2 against the textbook (a^2 - b^2) / a^2, an independent form.
    const X a2 = geoid.SemiMajor * geoid.SemiMajor;
    // For WGS_84, a = 6378137 and b = 6356752.3142451793 give (a^2 - b^2) / a^2 =
    // 0.00669437999..., the EccSquared the fallback test pins. The ratio must match to 1e-16,
    // under one double epsilon (about 2.2e-16), which the extended type can resolve.
    const X expectedE2 = (a2 - geoid.SemiMinor * geoid.SemiMinor) / a2;
    EXPECT_NEAR(static_cast<double>(geoid.EccSquared / expectedE2 - 1), 0.0, 1e-16);
}

// Code 20 has no row here; the fallback suite covers it. Names are as GetGeoid returns them:
// underscores, except the sphere's space.
const RowCase Rows[] = {
    {"PerfectSphere", 1, "Perfect Sphere", 6378137.0L, 6378137.0L, 0},
    {"Airy", 2, "Airy", 6377563.396L, 6356256.909237L, 299.324964596},
    {"AustralianNational", 3, "Australian_National", 6378160.0L, 6356774.719195L, 298.249999996},
    {"Bessel1841", 4, "Bessel_1841", 6377397.155L, 6356078.962818L, 299.152812797},
    {"Bessel1841Namibia", 5, "Bessel_1841_Namibia", 6377483.865L, 6356165.382966L, 299.152812795},
    {"Clarke1866", 6, "Clarke_1866", 6378206.4L, 6356583.799999L, 294.978698200},
    {"Clarke1880", 7, "Clarke_1880", 6378249.145L, 6356514.86955L, 293.465000003},
    {"Everest", 8, "Everest", 6377276.345L, 6356075.41314L, 300.801699997},
    {"Fischer1960Mercury", 9, "Fischer_1960_Mercury", 6378166.0L, 6356784.283607L, 298.299999999},
    {"Fischer1968", 10, "Fischer_1968", 6378150.0L, 6356768.337244L, 298.299999995},
    {"Grs1967", 11, "GRS_1967", 6378160.0L, 6356774.516091L, 298.247167431},
    {"Grs1980", 12, "GRS_1980", 6378137.0L, 6356752.31414L, 298.257222096},
    {"Helmert1906", 13, "Helmert_1906", 6378200.0L, 6356818.169628L, 298.300000002},
    {"Hough", 14, "Hough", 6378270.0L, 6356794.343434L, 296.999999995},
    {"International", 15, "International", 6378388.0L, 6356911.946128L, 297.000000001},
    {"Krassovsky", 16, "Krassovsky", 6378245.0L, 6356863.018773L, 298.299999999},
    {"ModifiedAiry", 17, "Modified_Airy", 6377340.189L, 6356034.447939L, 299.324964607},
    {"ModifiedEverest", 18, "Modified_Everest", 6377304.063L, 6356103.038993L, 300.801699998},
    {"ModifiedFischer1960", 19, "Modified_Fischer_1960", 6378155.0L, 6356773.320483L, 298.300000004},
    {"SouthAmerican1969", 21, "South_American_1969", 6378160.0L, 6356774.719195L, 298.249999996},
    {"TopexPoseidonPathfinderItrf", 22, "Topex_Poseidon_Pathfinder_ITRF", 6378136.3L,
     6356751.6005629376L, 298.257000000},
    {"Wgs60", 23, "WGS_60", 6378165.0L, 6356783.286959L, 298.299999994},
    {"Wgs66", 24, "WGS_66", 6378145.0L, 6356759.769489L, 298.250000004},
    {"Wgs72", 25, "WGS_72", 6378135.0L, 6356750.520016L, 298.259999999},
    {"Wgs84", 26, "WGS_84", 6378137.0L, 6356752.3142451793L, 298.257223563},
};

// The generator turns each case's name field into the test name, so names must be unique and use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Geodesy, EllipsoidRowTest, testing::ValuesIn(Rows),
                         [](const auto& info) { return std::string(info.param.name); });

struct FallbackCase {
    const char* name;
    std::int32_t code;
};

void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class EllipsoidFallbackTest : public testing::TestWithParam<FallbackCase> {};

// Every code without a row yields the WGS_84 record, to the last bit.
TEST_P(EllipsoidFallbackTest, GivesWgs84)
{
    // Each code here lacks a row and must yield the WGS_84 record, the same as code 26.
    tGeoid geoid;
    GetGeoid(GetParam().code, geoid);
    EXPECT_EQ(geoid.Name, "WGS_84");
    EXPECT_EQ(geoid.SemiMajor, 6378137.0L);
    EXPECT_EQ(geoid.SemiMinor, 6356752.3142451793L);
    // The derived values are compared as doubles against double literals. The full extended values
    // are tied to row 26 below.
    EXPECT_EQ(static_cast<double>(geoid.Flattening), 0.0033528106647475117);
    EXPECT_EQ(static_cast<double>(geoid.EccSquared), 0.0066943799901413787);

    // Comparing with row 26 in full extended precision means the fallback must derive flattening
    // and e^2 exactly as that row does, not merely to double precision.
    tGeoid row26;
    GetGeoid(26, row26);
    EXPECT_EQ(geoid.Flattening, row26.Flattening);
    EXPECT_EQ(geoid.EccSquared, row26.EccSquared);
}

// Codes inside the range (0, 20) and outside it (negative, 27, the int32 extremes) must all reach
// the fallback rather than index the table.
const FallbackCase FallbackCodes[] = {
    {"Zero", 0},          {"Twenty", 20},         {"MinusOne", -1},
    {"TwentySeven", 27},  {"Int32Max", INT32_MAX}, {"Int32Min", INT32_MIN},
};

INSTANTIATE_TEST_SUITE_P(Geodesy, EllipsoidFallbackTest, testing::ValuesIn(FallbackCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// The two records share a = 6378137. Their minor axes differ by about 0.105 mm, which gives
// GRS_1980 a flattening distinct from WGS_84 in the last double digits.
TEST(GetGeoidTest, Grs1980DiffersFromWgs84OnlyInTheMinorAxis)
{
    tGeoid grs, wgs;
    GetGeoid(12, grs);
    GetGeoid(26, wgs);
    EXPECT_EQ(grs.SemiMajor, wgs.SemiMajor);
    EXPECT_NEAR(static_cast<double>(wgs.SemiMinor - grs.SemiMinor), 1.05e-4, 1e-6);
    EXPECT_EQ(static_cast<double>(grs.Flattening), 0.0033528106812381108);
}

TEST(GetGeoidTest, OverwritesEveryFieldOfAFilledRecord)
{
    tGeoid geoid;
    // EccSquared is set to -1 so a field left untouched by the second call would show up. Going
    // from the longest name to a shorter one shows the name is replaced whole.
    GetGeoid(22, geoid);  // the longest name
    geoid.EccSquared = -1;
    GetGeoid(1, geoid);
    EXPECT_EQ(geoid.Name, "Perfect Sphere");
    EXPECT_EQ(geoid.SemiMajor, 6378137.0L);
    EXPECT_EQ(geoid.SemiMinor, 6378137.0L);
    EXPECT_EQ(geoid.Flattening, 0);
    EXPECT_EQ(geoid.EccSquared, 0);
}

}  // namespace

// Every code of the table has a row but 20, whose slot holds the fallback.
TEST(EllipsoidRowsTest, EveryCodeButTwentyHasARow)
{
    // The bounds are exclusive on both sides, one step past each end. Code 20 is refused even
    // though it lies inside them.
    EXPECT_FALSE(geodesy::hasEllipsoidRow(geodesy::FirstEllipsoidCode - 1));
    EXPECT_FALSE(geodesy::hasEllipsoidRow(20));
    EXPECT_FALSE(geodesy::hasEllipsoidRow(geodesy::LastEllipsoidCode + 1));
    EXPECT_FALSE(geodesy::hasEllipsoidRow(-1));
    tGeoid geoid;
    // Every other code from first to last, inclusive, reports a row.
    for (std::int32_t code = geodesy::FirstEllipsoidCode; code <= geodesy::LastEllipsoidCode; ++code) {
        if (code == 20)
            continue;
        EXPECT_TRUE(geodesy::hasEllipsoidRow(code)) << code;
    }
    // The last code of the range returns the WGS_84 record, which the Rows table lists as code 26.
    GetGeoid(geodesy::LastEllipsoidCode, geoid);
    EXPECT_EQ(geoid.Name, "WGS_84");
}
