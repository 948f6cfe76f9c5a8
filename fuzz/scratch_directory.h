// A directory of this fuzzing process's own under /tmp, made on first use,
// for the targets that must write files.
#pragma once

#include <cstdlib>
#include <string>

namespace fuzz {

// The directory, ending in "/".
inline const std::string& scratchDirectory()
{
    static const std::string directory = [] {
        char pattern[] = "/tmp/halomark-fuzz-XXXXXX";
        if (!::mkdtemp(pattern))
            std::abort();
        return std::string(pattern) + "/";
    }();
    return directory;
}

}  // namespace fuzz
