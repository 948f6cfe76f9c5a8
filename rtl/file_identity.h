// Which file a path names, whatever the path: the same file reached through a
// symbolic link, a hard link, another spelling or another case compares
// equal. Used to refuse writing over a file the run reads, and to tell when
// a file read before has changed.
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

// A file's identity with its size and its last change, so that a caller
// that keeps what it read of a file can tell when the file has changed.
struct FileVersion {
    FileIdentity identity;
    std::uint64_t size = 0;      // bytes
    std::int64_t modified = 0;   // the last write, in the platform's own ticks
    bool operator==(const FileVersion&) const = default;
};

// The version of the file `path` (UTF-8) finally names; nothing when no
// file is there or it cannot be looked at.
std::optional<FileVersion> fileVersion(const std::string& path);

// Whether `first` and `second` name one existing file.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace rtl
