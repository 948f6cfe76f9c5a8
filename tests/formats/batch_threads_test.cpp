// Batches on several threads: every format's file, byte for byte, is the
// file one thread writes, for many centres and for one centre with many
// rings; and the progress is told in order, once a ring, on the writing
// thread.

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "formats/formats.h"
#include "tests/ring/track_file_reading.h"

namespace {

using track_test::readBytes;
using track_test::ScratchDirectory;

// Centres where the GeoJSON geometry is cut or goes round a pole, named and
// unnamed, with names that need escaping.
formats::RingSet manyCentres()
{
    formats::RingSet set;
    for (int k = 0; k < 23; ++k) {
        const rtl::Extended latitude = -89.5L + 179 * static_cast<rtl::Extended>(k) / 22;
        const rtl::Extended longitude = k % 3 == 0 ? 179.99L : -170 + 15 * static_cast<rtl::Extended>(k);
        set.centres.push_back({{latitude, longitude}, k % 4 == 0 ? "" : "Mark <" + std::to_string(k) + "> & co"});
    }
    set.rings.radii = {*ring::parseRadius("150km"), *ring::parseRadius("1.5nm")};
    set.points = 37;
    return set;
}

formats::RingSet oneCentreManyRings()
{
    formats::RingSet set;
    set.centres = {{{-33.9248L, 18.4241L}, "Cape Town"}};
    for (int k = 1; k <= 40; ++k)
        set.rings.radii.push_back(*ring::radiusTimes(*ring::parseRadius("250km"), k));
    set.points = 61;
    return set;
}

formats::RingSet oneRing()
{
    formats::RingSet set;
    set.centres = {{{64.1466L, -21.9426L}, ""}};
    set.rings.radii = {*ring::parseRadius("2.5km")};
    set.points = 1001;
    return set;
}

// Centres with rings of their own (a list, a count of an interval, none) and
// radials of their own, among centres that take the set's.
formats::RingSet ownRingsAndRadials()
{
    formats::RingSet set;
    set.rings.radii = {*ring::parseRadius("20km"), *ring::parseRadius("60km")};
    set.rings.radials = 3;
    set.radialStart = 10;
    set.points = 25;
    for (int k = 0; k < 9; ++k) {
        formats::Centre centre{{-80.0L + 20 * k, -179.5L + 45 * k}, "Waypoint " + std::to_string(k)};
        if (k % 3 == 1)
            centre.own.radii = {*ring::parseRadius("5nm"), *ring::parseRadius("1nm"), *ring::parseRadius("12nm")};
        if (k % 3 == 2) {
            centre.own.rings = 4;
            centre.own.interval = *ring::parseRadius("7.5km");
        }
        if (k % 4 == 0)
            centre.own.radials = k == 0 ? 0 : 8;
        set.centres.push_back(centre);
    }
    return set;
}

struct Batch {
    const char* name;
    formats::RingSet (*make)();
};

struct Format {
    const char* name;
    formats::FileFormat format;
    bool polygons = false;
};

const Batch Batches[] = {
    {"ManyCentres", manyCentres},
    {"OneCentreManyRings", oneCentreManyRings},
    {"OneRing", oneRing},
    {"OwnRingsAndRadials", ownRingsAndRadials},
};

const Format Formats[] = {
    {"Plt", formats::FileFormat::Plt},         {"Gpx", formats::FileFormat::Gpx},
    {"Kml", formats::FileFormat::Kml},         {"GeoJsonLines", formats::FileFormat::GeoJson},
    {"GeoJsonPolygons", formats::FileFormat::GeoJson, true}, {"Csv", formats::FileFormat::Csv},
};

// A clock that moves on a second every 97 readings, so that a track's
// moments show in which order the lines were written.
class CountingClock {
public:
    rtl::LocalDateTime operator()()
    {
        const int seconds = readings_++ / 97;
        return {2024, 5, 17, 12, seconds / 60 % 60, seconds % 60, 0};
    }

private:
    int readings_ = 0;
};

using BatchRow = std::tuple<Batch, Format, unsigned>;

std::string rowName(const BatchRow& row)
{
    const auto& [batch, format, threads] = row;
    return std::string(batch.name) + format.name + "On" + std::to_string(threads) + "Threads";
}

class BatchThreadsTest : public testing::TestWithParam<BatchRow> {
protected:
    // The file of `set` in `format` written on `threads` threads, with the
    // progress told recorded in `told`.
    std::string written(formats::RingSet set, const Format& format, unsigned threads,
                        std::vector<std::size_t>& told)
    {
        set.polygons = format.polygons;
        set.threads = threads;
        const std::thread::id writer = std::this_thread::get_id();
        set.progress = [&told, writer](std::size_t done, std::size_t inAll) {
            EXPECT_EQ(std::this_thread::get_id(), writer);
            EXPECT_LE(done, inAll);
            told.push_back(done);
        };
        const std::string file = scratch_.file(("rings-" + std::to_string(threads)).c_str());
        // A track's moments show in which order its lines were written.
        CountingClock clock;
        set.clock = [&clock] { return clock(); };
        formats::writeRingFile(format.format, set, file);
        return readBytes(file);
    }

    const ScratchDirectory scratch_{"halomark-batch"};
};

TEST_P(BatchThreadsTest, WritesTheBytesOfOneThread)
{
    const auto& [batch, format, threads] = GetParam();
    const formats::RingSet set = batch.make();
    std::vector<std::size_t> toldAlone;
    std::vector<std::size_t> told;
    const std::string alone = written(set, format, 1, toldAlone);
    const std::string spread = written(set, format, threads, told);
    ASSERT_FALSE(alone.empty());
    EXPECT_TRUE(spread == alone) << "the files differ at byte "
                                 << std::distance(alone.begin(), std::mismatch(alone.begin(), alone.end(),
                                                                               spread.begin(), spread.end())
                                                                     .first);
    // One count a ring, in order; for a track of one or two rings of the
    // form the main window writes, once at its end.
    const std::size_t rings = formats::ringTotals(set).rings;
    EXPECT_EQ(told, toldAlone);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), rings);
    for (std::size_t k = 1; k < told.size(); ++k)
        EXPECT_EQ(told[k], told[k - 1] + 1);
}

INSTANTIATE_TEST_SUITE_P(Formats, BatchThreadsTest,
                         testing::Combine(testing::ValuesIn(Batches), testing::ValuesIn(Formats),
                                          testing::Values(2U, 3U, 8U)),
                         [](const auto& info) { return rowName(info.param); });

}  // namespace
