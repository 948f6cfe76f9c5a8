// A directory of this fuzzing process's own, made on first use, for the
// targets that must write files: in /dev/shm where there is one, since a
// file in memory is written many times faster than one on disk.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

// The directory, ending in "/".
inline const std::string& scratchDirectory()
{
    static const std::string directory = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/halomark-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/";
    }();
    // Removed when the fuzzer exits normally; a finding leaves it for a look.
    [[maybe_unused]] static const bool removedAtExit = [] {
        std::atexit([] { std::filesystem::remove_all(scratchDirectory()); });
        return true;
    }();
    return directory;
}

}  // namespace fuzz
