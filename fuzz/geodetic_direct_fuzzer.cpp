// GeodeticDirect on arbitrary records: any ellipsoid code, and start, azimuth
// and distance taken from raw 80-bit patterns (NaN, infinities, unnormals,
// huge distances, latitudes beyond 90). It must return; the fuzzer's timeout
// reports an input on which it hangs.
#include <cstdint>
#include <cstring>

#include "geodesy/DS02GEO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t ExtendedBytes = 10;  // the x87 format's significant bytes
    if (size < sizeof(std::int32_t) + 4 * ExtendedBytes)
        return -1;
    TDirectProblem problem;
    std::memcpy(&problem.Ellipsoid, data, sizeof(std::int32_t));
    rtl::Extended* inputs[] = {&problem.StartLat, &problem.StartLon, &problem.Azimuth, &problem.Distance};
    const std::uint8_t* next = data + sizeof(std::int32_t);
    for (rtl::Extended* input : inputs) {
        *input = 0;
        std::memcpy(input, next, ExtendedBytes);
        next += ExtendedBytes;
    }
    GeodeticDirect(problem);
    return 0;
}
