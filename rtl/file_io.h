// File access with the platform's input/output error. Files are never
// half-written: ReplacingFile writes a temporary file beside its target and
// moves it over the target only when everything has been written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// The platform's part of this header is in file_io_posix.cpp and
// file_io_windows.cpp; file_io.cpp holds what both share.

// The directory of the running executable, ending in "/".
std::string executableDirectory();

// Opens an existing file for reading and writing (so a read-only file is
// refused, as the platform does), reads up to `size` bytes into `buffer` and
// closes it. Returns how many bytes were read. Throws InOutError.
std::size_t readExistingFile(const std::string& path, void* buffer, std::size_t size);

class ReplacingFile {
public:
    // Creates the temporary file in the target's directory; throws InOutError
    // (a missing directory is code 3; a target that is read-only or a
    // directory is code 5) and then nothing has been created. The new file
    // gets the permissions of the one it replaces.
    explicit ReplacingFile(std::string targetPath);
    ~ReplacingFile();  // removes the temporary file unless commit() succeeded

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Appends bytes. Buffered: an error of the disk may surface only at a
    // later write or at commit(). Throws InOutError.
    void write(std::string_view bytes);

    // Flushes, closes and moves the file over the target. Throws InOutError;
    // after a failure the target is as it was before.
    void commit();

    const std::string& targetPath() const noexcept { return target_; }

private:
    // The platform's part: writes out buffer_; closes the temporary file;
    // moves it over the target; closes and removes it.
    void flush();
    void closeTemporary();
    void moveOverTarget();
    void discard() noexcept;

    std::string target_;
    std::string temporary_;
    std::intptr_t handle_ = -1;  // the temporary file's descriptor or handle; -1 when closed
    std::string buffer_;
    bool committed_ = false;
};

// Test seam: makes the n-th ReplacingFile::write call (counted from 1 after
// the call), or the next commit's move, fail with the given errno. One plan
// at a time; a failure that fired clears its part of the plan.
namespace fault_injection {
void failNthWrite(int n, int errnoValue);
void failNextCommit(int errnoValue);
void clear();
}  // namespace fault_injection

}  // namespace rtl
