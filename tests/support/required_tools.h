// The programs the tests read their results back with (GPSBabel, GDAL's
// ogrinfo, script). scripts/install-deps.sh test installs every one, so a
// missing one fails the test that needs it, naming its package: a skipped
// oracle would hide the check it stands for.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace test_support {

struct Tool {
    const char* program;
    const char* package;  // the Debian package that brings it
};

inline constexpr Tool GpsBabel{"gpsbabel", "gpsbabel"};
inline constexpr Tool OgrInfo{"ogrinfo", "gdal-bin"};
inline constexpr Tool Script{"script", "bsdutils"};
inline constexpr Tool XmlLint{"xmllint", "libxml2-utils"};

// Success when every tool is on the PATH; otherwise a failure that names
// the missing programs and their packages.
inline testing::AssertionResult toolsInstalled(std::initializer_list<Tool> tools)
{
    std::string missing;
    for (const Tool& tool : tools) {
        const std::string probe = std::string("command -v ") + tool.program + " >/dev/null 2>&1";
        if (std::system(probe.c_str()) != 0)
            missing += std::string(missing.empty() ? "" : ", ") + tool.program + " (package " + tool.package + ")";
    }
    if (missing.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "not installed: " << missing
                                       << "; scripts/install-deps.sh test installs what the tests need";
}

}  // namespace test_support
