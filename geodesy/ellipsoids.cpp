// The table of reference ellipsoids behind GetGeoid.
//
// Only the name and the two semi-axes are stored; flattening and eccentricity
// squared are derived in 80-bit at every call, so that they are exactly the
// values the solver has always worked with.

#include <array>
#include <cmath>
#include <string_view>

#include "geodesy/DS02GEO.h"

namespace {

struct EllipsoidRow {
    std::string_view name;
    rtl::Extended semiMajor;  // a, metres
    rtl::Extended semiMinor;  // b, metres
};

// Rows 1..26 at index code - 1. Code 20 has no row of its own; its slot holds
// the fallback so that the lookup stays a plain index. The axes are long double
// literals: each is the 80-bit value nearest to the decimal written here.
constexpr std::array<EllipsoidRow, 26> EllipsoidTable{{
    {"Perfect Sphere", 6378137.0L, 6378137.0L},                                 // 1
    {"Airy", 6377563.396L, 6356256.909237L},                                    // 2
    {"Australian_National", 6378160.0L, 6356774.719195L},                       // 3
    {"Bessel_1841", 6377397.155L, 6356078.962818L},                             // 4
    {"Bessel_1841_Namibia", 6377483.865L, 6356165.382966L},                     // 5
    {"Clarke_1866", 6378206.4L, 6356583.799999L},                               // 6
    {"Clarke_1880", 6378249.145L, 6356514.86955L},                              // 7
    {"Everest", 6377276.345L, 6356075.41314L},                                  // 8
    {"Fischer_1960_Mercury", 6378166.0L, 6356784.283607L},                      // 9
    {"Fischer_1968", 6378150.0L, 6356768.337244L},                              // 10
    {"GRS_1967", 6378160.0L, 6356774.516091L},                                  // 11
    {"GRS_1980", 6378137.0L, 6356752.31414L},                                   // 12
    {"Helmert_1906", 6378200.0L, 6356818.169628L},                              // 13
    {"Hough", 6378270.0L, 6356794.343434L},                                     // 14
    {"International", 6378388.0L, 6356911.946128L},                             // 15
    {"Krassovsky", 6378245.0L, 6356863.018773L},                                // 16
    {"Modified_Airy", 6377340.189L, 6356034.447939L},                           // 17
    {"Modified_Everest", 6377304.063L, 6356103.038993L},                        // 18
    {"Modified_Fischer_1960", 6378155.0L, 6356773.320483L},                     // 19
    {"WGS_84", 6378137.0L, 6356752.3142451793L},                                // 20: no row, fallback
    {"South_American_1969", 6378160.0L, 6356774.719195L},                       // 21
    {"Topex_Poseidon_Pathfinder_ITRF", 6378136.3L, 6356751.6005629376L},        // 22
    {"WGS_60", 6378165.0L, 6356783.286959L},                                    // 23
    {"WGS_66", 6378145.0L, 6356759.769489L},                                    // 24
    {"WGS_72", 6378135.0L, 6356750.520016L},                                    // 25
    {"WGS_84", 6378137.0L, 6356752.3142451793L},                                // 26
}};

constexpr std::size_t FallbackIndex = geodesy::Wgs84EllipsoidCode - 1;
constexpr std::int32_t CodeWithoutRow = 20;

static_assert(EllipsoidTable.size() == geodesy::LastEllipsoidCode - geodesy::FirstEllipsoidCode + 1);

}  // namespace

bool geodesy::hasEllipsoidRow(std::int32_t code) noexcept
{
    return code >= FirstEllipsoidCode && code <= LastEllipsoidCode && code != CodeWithoutRow;
}

void GetGeoid(std::int32_t code, tGeoid& geoid)
{
    // The range test sees the code as unsigned, so every negative code is
    // "above 26" and takes the fallback along with 0 and the codes past the table.
    const auto unsignedCode = static_cast<std::uint32_t>(code);
    const std::size_t index =
        (unsignedCode == 0 || unsignedCode > EllipsoidTable.size()) ? FallbackIndex : unsignedCode - 1;
    const EllipsoidRow& row = EllipsoidTable[index];

    geoid.Name.assign(row.name);
    geoid.SemiMajor = row.semiMajor;
    geoid.SemiMinor = row.semiMinor;
    // 80-bit throughout: |a - b| / a, then 2f - f^2 from the stored f.
    geoid.Flattening = std::fabs(geoid.SemiMajor - geoid.SemiMinor) / geoid.SemiMajor;
    geoid.EccSquared = geoid.Flattening * 2 - geoid.Flattening * geoid.Flattening;
}
