// The version stands in the project's CMakeLists.txt alone; the build hands
// it to this file.
#include "cli/program.h"

namespace cli {

std::string_view programVersion() noexcept { return HALOMARK_VERSION; }

}  // namespace cli
