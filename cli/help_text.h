// halomark-ring's --help text, made from the tables it describes (position
// formats, ellipsoids, length units, file formats) so that it cannot drift
// from them.
#pragma once

#include <string>

namespace cli {

// The whole help text, UTF-8, lines of at most 79 characters where the
// tables allow.
std::string helpText();

}  // namespace cli
