// A fresh directory under the system's temporary directory, removed with
// everything in it at the end: for the tests' files and the benchmarks'.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

class ScratchDirectory {
public:
    // Named "prefix-" and six random hexadecimal digits; made only where no
    // directory is, so that two runs never share one (as mkdtemp makes them,
    // which Windows lacks).
    explicit ScratchDirectory(const char* prefix)
    {
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device seed;
        std::mt19937 random(seed());
        for (int attempt = 0; attempt < 100; ++attempt) {
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "%06x", static_cast<unsigned>(random() & 0xFFFFFF));
            const std::filesystem::path candidate = base / (std::string(prefix) + "-" + suffix);
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) {
                path_ = candidate;
                return;
            }
            if (error)
                break;
        }
        throw std::runtime_error("cannot make a scratch directory");
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    std::string file(const char* name) const { return (path_ / name).string(); }

    // The names in the directory other than `except`, to catch leftovers.
    std::vector<std::string> entriesExcept(const std::string& except) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            if (entry.path().filename() != except)
                names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace test_support
