// What the centre readers share: the error, the range checks, and the
// choice of reader by extension.
#include <cmath>

#include "formats/centre_reading.h"

namespace formats {

InputError::InputError(const std::string& path, std::size_t line, const std::string& reason)
    : rtl::Exception(path + ":" + std::to_string(line) + ": " + reason), line_(line)
{
}

namespace support {

std::optional<std::string> positionFault(rtl::Extended latitude, rtl::Extended longitude)
{
    if (!(std::fabs(latitude) <= 90))
        return "latitude outside -90..90";
    if (!(std::fabs(longitude) <= 180))
        return "longitude outside -180..180";
    return std::nullopt;
}

}  // namespace support

std::vector<Centre> readCentres(const std::string& path)
{
    CentreFormat format;
    if (!centreFormatOfPath(path, format))
        throw InputError(path, 0, "not a .gpx, .wpt or .csv file");
    switch (format) {
    case CentreFormat::Gpx: return readGpxCentres(path);
    case CentreFormat::OziWaypoints: return readOziCentres(path);
    case CentreFormat::Csv: break;
    }
    return readCsvCentres(path);
}

}  // namespace formats
