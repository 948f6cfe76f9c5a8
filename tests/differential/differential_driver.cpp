// The numeric core run over a fixed set of inputs, every result written to
// standard output as text: 80-bit and 64-bit values as the hex of their bytes,
// texts as they are. The same source is built for 32-bit x86 (x87 code, as
// the i686 Windows build) and for x86-64; scripts/differential-check.sh runs
// both under qemu-user and compares the two outputs byte for byte.
//
// Inputs come from a fixed 64-bit generator, integer arithmetic only, so that
// both builds see the same values; every value handed in is made from
// integers by one correctly rounded division.
//
//   differential_driver SCRATCH_DIR   (the format writers' files go there)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/formats.h"
#include "geodesy/DS02GEO.h"
#include "ring/DS04RING.h"
#include "rtl/errors.h"
#include "rtl/extended.h"
#include "rtl/number_conversion.h"
#include "rtl/number_format.h"

namespace {

using rtl::Extended;

// Counts, sized so that both emulated runs take about a minute on this
// machine's cores.
constexpr int DirectProblems = 100000;
constexpr int GeodesicLines = 5000;
constexpr int PositionsALine = 10;
constexpr int TextValues = 200000;
constexpr int NumberTexts = 50000;

// SplitMix64: a fixed sequence of 64-bit words.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number in [low, high].
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

std::FILE* out = stdout;

// The ten significant bytes of an x87 extended real (sign, exponent,
// significand), highest first; the padding bytes of the type are not part of
// the value.
std::string hex(Extended value)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof value);
    char text[21];
    for (int i = 0; i < 10; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", bytes[9 - i]);
    return text;
}

std::string hex(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

void line(const std::string& text) { std::fprintf(out, "%s\n", text.c_str()); }

// An exception's text in place of a result: both builds must fail alike.
std::string attempt(const std::function<std::string()>& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        return std::string("error: ") + error.what();
    }
}

std::string fileContents(const std::string& path)
{
    std::string contents;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            contents.append(buffer, got);
        std::fclose(file);
    }
    return contents;
}

// Degrees from whole millionths, or finer: value = whole / scale.
Extended degreesOf(std::int64_t whole, std::int64_t scale)
{
    return static_cast<Extended>(whole) / static_cast<Extended>(scale);
}

// ---------------------------------------------------------------- solver

// A problem with its ellipsoid, start and azimuth drawn: every ellipsoid
// code with a row, code 0 and codes without one; starts anywhere, longitudes
// to two turns either way; azimuths from -360 to 720 degrees.
TDirectProblem randomLine(Sequence& random)
{
    TDirectProblem problem;
    problem.Ellipsoid = static_cast<std::int32_t>(random.between(-1, geodesy::LastEllipsoidCode + 1));
    problem.StartLat = degreesOf(random.between(-90000000000, 90000000000), 1000000000);
    problem.StartLon = degreesOf(random.between(-360000000000, 360000000000), 1000000000);
    problem.Azimuth = degreesOf(random.between(-3600000, 7200000), 10000);
    return problem;
}

void directProblems()
{
    line("== direct problems");
    Sequence random(1);
    for (int i = 0; i < DirectProblems; ++i) {
        TDirectProblem problem = randomLine(random);
        // Mostly up to a half circumference, sometimes up to the largest radius.
        const std::int64_t longest = random.next() % 8 == 0 ? 2147483647 : 20004000;
        problem.Distance = degreesOf(random.between(-longest * 1000, longest * 1000), 1000);
        GeodeticDirect(problem);
        line(std::to_string(i) + " " + hex(problem.EndLat) + " " + hex(problem.EndLon));
    }
}

// ------------------------------------------------------------------ rings

struct EdgeCentre {
    const char* name;
    Extended latitude;
    Extended longitude;
};

const EdgeCentre EdgeCentres[] = {
    {"north pole", 90, 0},
    {"south pole", -90, 45},
    {"near north pole", 89.99999L, -179.99999L},
    {"antimeridian east", -16.5L, 179.9999L},
    {"antimeridian west", 64.25L, -179.9999L},
    {"on the antimeridian", 0, 180},
    {"equator", 0, 0},
    {"cape town", -33.9248L, 18.4241L},
};

const std::int32_t EdgeRadii[] = {1, 1500, 250000, 10001966, 20003931, 2147483647, -7};

void rings()
{
    line("== rings");
    for (const EdgeCentre& centre : EdgeCentres)
        for (const std::int32_t radius : EdgeRadii)
            for (std::int32_t code = 0; code <= geodesy::LastEllipsoidCode; ++code) {
                // Every ellipsoid at the north pole and for the largest
                // radius at the first centres; WGS 84 and a few others elsewhere.
                const bool everyEllipsoid = centre.latitude == 90 || (radius == 2147483647 && &centre < EdgeCentres + 3);
                if (!everyEllipsoid && code != 0 && code != 1 && code != 11 && code != 26)
                    continue;
                line(std::string(centre.name) + " r=" + std::to_string(radius) + " e=" + std::to_string(code));
                const auto points = ring::ringPoints({centre.latitude, centre.longitude}, radius, code,
                                                     ring::DefaultRingPoints);
                std::string row;
                for (const TGeoPosition& point : points) {
                    row += hex(point.Latitude) + hex(point.Longitude) + hex(ring::normalisedLongitude(point.Longitude));
                    row += '\n';
                }
                std::fputs(row.c_str(), out);
            }
}

// geodesy::GeodesicLine, each line asked for many distances: its bits, and
// whether they are GeodeticDirect's ("=") or not ("x"). The marks make the
// 32-bit build compare its lines with its own GeodeticDirect as well: a line
// that parted from it on i686 alone would print "x" there and "=" here.
std::string linePositions(const geodesy::GeodesicLine& line, const TDirectProblem& problem,
                          const std::vector<Extended>& distances)
{
    std::string row, marks;
    for (const Extended distance : distances) {
        Extended lat, lon;
        line.position(distance, lat, lon);
        TDirectProblem direct = problem;
        direct.Distance = distance;
        GeodeticDirect(direct);
        const bool same = std::memcmp(&lat, &direct.EndLat, 10) == 0 && std::memcmp(&lon, &direct.EndLon, 10) == 0;
        row += hex(lat) + hex(lon) + " ";
        marks += same ? '=' : 'x';
    }
    return row + marks;
}

void geodesicLines()
{
    line("== geodesic lines");
    // The edge centres, each on three ellipsoids (one code without a row),
    // at whole-degree and other azimuths, for the edge radii and more.
    std::vector<Extended> edgeDistances;
    for (const std::int32_t radius : EdgeRadii)
        edgeDistances.push_back(radius);
    for (const Extended distance : {Extended(0), Extended(-2147483647) - 1, degreesOf(20003931458, 1000)})
        edgeDistances.push_back(distance);
    for (const EdgeCentre& centre : EdgeCentres)
        for (const std::int32_t code : {0, 11, 20}) {
            const geodesy::DirectFromStart start(code, centre.latitude, centre.longitude);
            TDirectProblem problem;
            problem.Ellipsoid = code;
            problem.StartLat = centre.latitude;
            problem.StartLon = centre.longitude;
            for (int k = 0; k <= 48; ++k) {
                problem.Azimuth = k % 2 == 0 ? Extended(k * 15 / 2) : degreesOf(k * 750 + 1, 100);
                line(std::string(centre.name) + " e=" + std::to_string(code) + " az=" + hex(problem.Azimuth) + " " +
                     linePositions(start.line(problem.Azimuth), problem, edgeDistances));
            }
        }
    // Random lines, each asked for distances up to beyond half the world,
    // some negative, in no order.
    Sequence random(4);
    for (int i = 0; i < GeodesicLines; ++i) {
        const TDirectProblem problem = randomLine(random);
        std::vector<Extended> distances;
        for (int k = 0; k < PositionsALine; ++k)
            distances.push_back(degreesOf(random.between(-25000000000, 25000000000), 1000));
        const geodesy::DirectFromStart start(problem.Ellipsoid, problem.StartLat, problem.StartLon);
        line(std::to_string(i) + " " + linePositions(geodesy::GeodesicLine(start, problem.Azimuth), problem, distances));
    }
}

// Lines built from one table of azimuth sines (the 361 whole degrees of a
// ring and random azimuths), shared by random starts as a ring set shares
// it: each position's bits and its mark against GeodeticDirect, as above.
void tabledAzimuthLines()
{
    line("== tabled azimuth sines");
    Sequence random(5);
    std::vector<Extended> azimuths;
    for (int k = 0; k <= 360; ++k)
        azimuths.push_back(k);
    for (int k = 0; k < 361; ++k)
        azimuths.push_back(degreesOf(random.between(-3600000, 7200000), 10000));
    std::vector<geodesy::AzimuthSines> table;
    for (const Extended azimuth : azimuths)
        table.push_back(geodesy::azimuthSines(azimuth));
    for (int i = 0; i < GeodesicLines; ++i) {
        TDirectProblem problem = randomLine(random);
        const std::size_t k = static_cast<std::size_t>(random.between(0, static_cast<std::int64_t>(azimuths.size()) - 1));
        problem.Azimuth = azimuths[k];
        std::vector<Extended> distances;
        for (int d = 0; d < PositionsALine; ++d)
            distances.push_back(degreesOf(random.between(-25000000000, 25000000000), 1000));
        const geodesy::DirectFromStart start(problem.Ellipsoid, problem.StartLat, problem.StartLon);
        line(std::to_string(i) + " " + hex(table[k].sf) + hex(table[k].cf) + " " +
             linePositions(geodesy::GeodesicLine(start, table[k]), problem, distances));
    }
}

// ring::concentricRingPoints for the edge radii at once (from a table of the
// ring's azimuth sines, one a set, and beyond the tabled counts without),
// against ringPoints (whose bits the rings above compare) a radius: a mark a
// ring, "=" where every point has ringPoints's bits, "x" where one has not.
void concentricRings()
{
    line("== concentric rings");
    std::vector<Extended> radii;
    for (const std::int32_t radius : EdgeRadii)
        radii.push_back(radius);
    for (const EdgeCentre& centre : EdgeCentres)
        for (const std::int32_t code : {0, 11, 20})
            for (const int points : {ring::DefaultRingPoints, 1000, ring::RingAzimuths::MaxTabledAzimuths + 2}) {
                // Past the tabled counts on WGS 84 alone: the lines' own sines.
                if (points > ring::RingAzimuths::MaxTabledAzimuths && code != 0)
                    continue;
                const TGeoPosition at{centre.latitude, centre.longitude};
                const auto rings = ring::concentricRingPoints(at, radii, code, points);
                std::string marks;
                for (std::size_t i = 0; i < radii.size(); ++i) {
                    const auto alone = ring::ringPoints(at, radii[i], code, points);
                    bool same = alone.size() == rings[i].size();
                    for (std::size_t k = 0; same && k < alone.size(); ++k)
                        same = std::memcmp(&alone[k].Latitude, &rings[i][k].Latitude, 10) == 0 &&
                               std::memcmp(&alone[k].Longitude, &rings[i][k].Longitude, 10) == 0;
                    marks += same ? '=' : 'x';
                }
                line(std::string(centre.name) + " e=" + std::to_string(code) + " points=" + std::to_string(points) +
                     " " + marks);
            }
}

// The track file itself, with its number formatting, under a fixed clock.
void trackFiles(const std::string& scratch)
{
    line("== track files");
    const rtl::LocalClock clock = [] { return rtl::LocalDateTime{2024, 2, 29, 23, 59, 59, 999}; };
    const std::string path = scratch + "/ring.plt";
    for (const EdgeCentre& centre : EdgeCentres)
        for (const std::int32_t radius : {1500, 20000000, 2147483647}) {
            line(std::string(centre.name) + " r=" + std::to_string(radius));
            line(attempt([&] {
                WriteRingTrack({centre.latitude, centre.longitude}, radius, radius / 3 + 1, 4, 3, 123456789,
                               "Range ring, edge", path, clock);
                return fileContents(path);
            }));
        }
}

// ---------------------------------------------------------- coordinate texts

// The double nearest to whole / scale, moved by -2..2 steps to its
// neighbours (std::nextafter is exact on every platform).
double nearTie(Sequence& random, std::int64_t whole, std::int64_t scale)
{
    double value = static_cast<double>(degreesOf(whole, scale));
    const std::int64_t steps = random.between(-2, 2);
    for (std::int64_t k = 0; k < (steps < 0 ? -steps : steps); ++k)
        value = std::nextafter(value, steps < 0 ? -1e300 : 1e300);
    return value;
}

double textValue(Sequence& random, int i)
{
    // Odd numbers of halves: the ties of the last printed digit, where the
    // text depends on every bit of the value and of its rounding.
    const std::int64_t halves = 2 * random.between(-18000000000, 18000000000) + 1;
    switch (i % 4) {
    case 0:  // any double of the range, all 53 bits in play
        return static_cast<double>(degreesOf(random.between(-180000000000000000, 180000000000000000),
                                             1000000000000000));
    case 1:  // half a hundred-thousandth of a minute: (k + 1/2) / 6e6 degrees
        return nearTie(random, halves % 2160000000, 12000000);
    case 2:  // half a thousandth of a second: (k + 1/2) / 3.6e6 degrees
        return nearTie(random, halves % 1296000000, 7200000);
    default:  // half a hundred-thousandth of a degree
        return nearTie(random, halves % 36000000, 200000);
    }
}

void coordinateTexts()
{
    line("== coordinate texts");
    Sequence random(2);
    for (int i = 0; i < TextValues; ++i) {
        const double value = textValue(random, i);
        const std::int32_t kind = i % 2 == 0 ? geodesy::coordinate_kind::Longitude : geodesy::coordinate_kind::Latitude;
        const std::string dd = LatLonToDD(kind, value);
        const std::string dm = LatLonToDM(kind, value);
        const std::string dms = LatLonToDMS(kind, value);
        const std::string back = attempt([&] {
            return hex(DDToLatLon(kind, dd)) + " " + hex(DMToLatLon(kind, dm)) + " " + hex(DMSToLatLon(kind, dms));
        });
        line(hex(value) + "|" + dd + "|" + dm + "|" + dms + "|" + back);
    }
}

// ---------------------------------------------------------- number conversion

std::string digits(Sequence& random, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += static_cast<char>('0' + random.next() % 10);
    return text;
}

void numberConversion()
{
    line("== number conversion");
    Sequence random(3);
    for (int i = 0; i < NumberTexts; ++i) {
        std::string text = random.next() % 4 == 0 ? "-" : "";
        text += digits(random, static_cast<int>(random.between(0, 12)));
        if (random.next() % 3 != 0)
            text += "." + digits(random, static_cast<int>(random.between(0, 24)));
        if (random.next() % 4 == 0)
            text += "e" + std::to_string(random.between(-4950, 4950) / (random.next() % 2 == 0 ? 1 : 100));
        const auto value = rtl::tryTextToFloat(text);
        std::string row = text + "|" + (value ? hex(*value) : std::string("rejected"));
        if (value) {
            const int decimals = static_cast<int>(random.between(0, 9));
            row += "|" + rtl::formatFixed(*value, 12, decimals) + "|" + rtl::formatFixedExact(*value, 12, decimals);
            row += "|" + rtl::formatFixed(static_cast<double>(*value), 1, decimals);
        }
        line(row);
    }
}

// ------------------------------------------------------------- format writers

void formatWriters(const std::string& scratch)
{
    line("== format writers");
    for (const EdgeCentre& centre : EdgeCentres)
        for (const char* radius : {"1500", "250km", "5000km", "-2nm", "10000km"})
            for (const formats::FileFormatInfo& format : formats::fileFormats()) {
                if (format.format == formats::FileFormat::Plt)
                    continue;  // the track files above
                for (const bool polygons : {false, true}) {
                    if (polygons && format.format != formats::FileFormat::GeoJson &&
                        format.format != formats::FileFormat::Kml)
                        continue;
                    formats::RingSet set;
                    set.centres.push_back({{centre.latitude, centre.longitude}, "Centre \xc3\xa9"});
                    set.rings.radii.push_back(*ring::parseRadius(radius));
                    set.polygons = polygons;
                    // Three spokes, none of them on a whole degree.
                    set.rings.radials = 3;
                    set.radialStart = 7.5L;
                    const std::string path = scratch + "/rings" + std::string(format.extension);
                    line(std::string(centre.name) + " " + radius + " " + std::string(format.name) +
                         (polygons ? " polygons" : ""));
                    line(attempt([&] {
                        formats::writeRingFile(format.format, set, path);
                        return fileContents(path);
                    }));
                }
            }
}

// Every edge centre in one file, on three threads: each worker computes as
// the thread that starts it, on the 32-bit build too.
void batchesOnThreads(const std::string& scratch)
{
    line("== batches on threads");
    formats::RingSet set;
    for (const EdgeCentre& centre : EdgeCentres)
        set.centres.push_back({{centre.latitude, centre.longitude}, centre.name});
    for (const char* radius : {"1500", "5000km", "-2nm"})
        set.rings.radii.push_back(*ring::parseRadius(radius));
    set.points = 91;
    set.threads = 3;
    for (const formats::FileFormatInfo& format : formats::fileFormats()) {
        if (format.format == formats::FileFormat::Plt)
            continue;  // its clock fields
        const std::string path = scratch + "/batch" + std::string(format.extension);
        line(std::string(format.name));
        line(attempt([&] {
            formats::writeRingFile(format.format, set, path);
            return fileContents(path);
        }));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRATCH_DIR\n", argv[0]);
        return 2;
    }
    const std::string scratch = argv[1];
    directProblems();
    rings();
    geodesicLines();
    tabledAzimuthLines();
    concentricRings();
    trackFiles(scratch);
    coordinateTexts();
    numberConversion();
    formatWriters(scratch);
    batchesOnThreads(scratch);
    return 0;
}
