// Which file a path names, whatever the path: the same file reached through a
// symbolic link, a hard link, another spelling or another case compares
// equal. Used to refuse writing over a file the run reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rtl {

// A file's identity on its machine: the device and the inode on POSIX, the
// volume serial number and the file index on Windows.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` (UTF-8) finally names, its symbolic links
// followed; nothing when no file is there or it cannot be looked at. The
// platform's part: file_identity_posix.cpp, file_identity_windows.cpp.
std::optional<FileIdentity> fileIdentity(const std::string& path);

// Whether `first` and `second` name one existing file.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace rtl
