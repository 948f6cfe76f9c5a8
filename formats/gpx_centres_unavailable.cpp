// The GPX centre reader of a build made without an XML library (the Windows
// builds: no pugixml is available for them). Every GPX file is refused, at
// line 0 as a file of no centre format is, saying which files can be read.
#include "formats/formats.h"

namespace formats {

std::vector<Centre> readGpxCentres(std::string_view, const std::string& name)
{
    throw InputError(name, 0, "this build reads waypoint files in OziExplorer .wpt and CSV form only");
}

}  // namespace formats
