// The ring request: the Create command's ring and its description, in the one
// place that the window, the command line and the benchmarks take them from.
#include <string>

#include "ring/DS04RING.h"

namespace ring {

std::string defaultDescription(std::int32_t radius)
{
    return ringDescription(radiusOfMetres(radius));
}

RingRequest createCommandRing(TGeoPosition centre, std::int32_t radius)
{
    RingRequest request;
    request.centre = centre;
    request.firstRadius = radius;
    request.secondRadius = radius;
    request.description = defaultDescription(radius);
    return request;
}

void writeRingFile(const RingRequest& request, const std::string& fileName, const rtl::LocalClock& clock)
{
    WriteRingTrack(request.centre, request.firstRadius, request.secondRadius, request.ellipsoid,
                   request.fillStyle, request.colour, request.description, fileName, clock);
}

}  // namespace ring
