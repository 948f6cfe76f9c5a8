// Files on Windows: paths are UTF-8 inside the program and go to the wide
// API as UTF-16; files are opened in binary (a handle never translates line
// ends); the complete file is moved over its target with MoveFileExW. "\"
// and "/" both separate the parts of a path. A file in a folder that refuses
// new files is rewritten in place instead.
#include "rtl/file_io.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <random>
#include <windows.h>

#include "rtl/errors.h"
#include "rtl/text.h"
#include "rtl/windows_paths.h"

namespace rtl {

namespace {

std::wstring widePath(const std::string& path)
{
    const std::u16string wide = utf8ToUtf16(path);
    return std::wstring(wide.begin(), wide.end());
}

HANDLE toHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Tries names beside the target until one does not exist yet; attributes are
// those the new file gets (the replaced file's, or none). The temporary's
// name holds the target's, so that a name Windows refuses ("ring?.plt") is
// refused here, before anything is written.
HANDLE createTemporaryBeside(const std::string& target, DWORD attributes, std::string& temporaryPath,
                             ListedTemporary& listed)
{
    static std::atomic<unsigned> sequence{0};
    std::random_device entropy;
    const std::size_t nameStart = windows_paths::nameStart(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned tag =
            entropy() ^ (sequence++ * 2654435761u) ^ static_cast<unsigned>(::GetCurrentProcessId());
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", tag);
        temporaryPath = target.substr(0, nameStart) + "." + target.substr(nameStart) + suffix;
        listed.list(temporaryPath);
        // Shared for deletion only, so that a termination can delete it
        // while it is being written.
        const HANDLE handle = ::CreateFileW(widePath(temporaryPath).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE,
                                            nullptr, CREATE_NEW, attributes, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return handle;
        const DWORD error = ::GetLastError();
        listed.unlist();
        ::SetLastError(error);
        if (error != ERROR_FILE_EXISTS)
            return handle;
    }
    ::SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string executableDirectory()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            raiseWindowsIoError(::GetLastError(), "");
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);  // cut: try again with room to spare
    }
    const std::string path = utf16ToUtf8(std::u16string(buffer.begin(), buffer.end()));
    return path.substr(0, windows_paths::nameStart(path));
}

TargetKind pathKind(const std::string& path)
{
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    return attributes == INVALID_FILE_ATTRIBUTES           ? TargetKind::Missing
           : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TargetKind::Directory
                                                          : TargetKind::RegularFile;
}

std::size_t readExistingFile(const std::string& path, void* buffer, std::size_t size)
{
    // Opening for writing refuses a read-only file on Windows; said here too,
    // since Wine run by root would open it.
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        raiseWindowsIoError(ERROR_ACCESS_DENIED, path);
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        raiseWindowsIoError(::GetLastError(), path);
    std::size_t total = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (total < size) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size - total, 1u << 30));
        DWORD got = 0;
        if (!::ReadFile(file, bytes + total, wanted, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(file);
            raiseWindowsIoError(error, path);
        }
        if (got == 0)
            break;
        total += got;
    }
    if (!::CloseHandle(file))
        raiseWindowsIoError(::GetLastError(), path);
    return total;
}

ReplacingFile::ReplacingFile(std::string targetPath) : target_(std::move(targetPath))
{
    // Windows has no FIFOs to write into, and a link is replaced as the
    // file system's move replaces it: the target is the name as given.
    destination_ = target_;
    // As on every platform: a read-only file or a directory at the target
    // stays as it is and the error says so, before anything is created. The
    // new file takes the replaced one's attributes (hidden, system, archive).
    const DWORD existing = ::GetFileAttributesW(widePath(destination_).c_str());
    kind_ = existing == INVALID_FILE_ATTRIBUTES             ? TargetKind::Missing
            : (existing & FILE_ATTRIBUTE_DIRECTORY) != 0 ? TargetKind::Directory
                                                           : TargetKind::RegularFile;
    const std::optional<WriteMode> mode = writeModeFor(kind_);
    if (!mode)
        raiseWindowsIoError(ERROR_ACCESS_DENIED, target_);
    mode_ = *mode;
    const bool regular = kind_ == TargetKind::RegularFile;
    if (regular && (existing & FILE_ATTRIBUTE_READONLY) != 0)
        raiseWindowsIoError(ERROR_ACCESS_DENIED, target_);
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    const DWORD attributes = regular && (existing & kept) != 0 ? existing & kept : FILE_ATTRIBUTE_NORMAL;
    const HANDLE temporary = createTemporaryBeside(destination_, attributes, temporary_, listed_);
    if (temporary != INVALID_HANDLE_VALUE) {
        handle_ = reinterpret_cast<std::intptr_t>(temporary);
        return;
    }
    const DWORD error = ::GetLastError();
    temporary_.clear();
    // A folder that refuses new files may still hold a file that may be
    // written: that one is rewritten in place, its old contents kept until
    // commit(). Its writability is the opening's to say.
    if (!rewriteInPlaceInstead(kind_, error == ERROR_ACCESS_DENIED, regular))
        raiseWindowsIoError(error, target_);
    const HANDLE file = ::CreateFileW(widePath(destination_).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        raiseWindowsIoError(::GetLastError(), target_);
    mode_ = WriteMode::InPlace;
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

void ReplacingFile::flush()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(buffer_.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(toHandle(handle_), buffer_.data() + done, wanted, &written, nullptr))
            raiseWindowsIoError(::GetLastError(), target_);
        done += written;
    }
    buffer_.clear();
}

void ReplacingFile::closeTemporary()
{
    const HANDLE handle = toHandle(handle_);
    handle_ = -1;
    if (!::CloseHandle(handle))
        raiseWindowsIoError(::GetLastError(), target_);
}

void ReplacingFile::moveOverTarget()
{
    if (!::MoveFileExW(widePath(temporary_).c_str(), widePath(destination_).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        raiseWindowsIoError(::GetLastError(), target_);
    listed_.unlist();
}

void ReplacingFile::keepOldFile() noexcept
{
    if (kind_ != TargetKind::RegularFile)
        return;
    static std::atomic<unsigned> sequence{0};
    char suffix[16];
    const unsigned tag = (sequence++ * 2654435761u) ^ static_cast<unsigned>(::GetCurrentProcessId());
    std::snprintf(suffix, sizeof suffix, ".%08x.old", tag);
    const std::size_t nameStart = windows_paths::nameStart(destination_);
    std::string name = destination_.substr(0, nameStart) + "." + destination_.substr(nameStart) + suffix;
    if (::CreateHardLinkW(widePath(name).c_str(), widePath(destination_).c_str(), nullptr))
        oldFile_ = std::move(name);
}

void ReplacingFile::restoreOldFile() noexcept
{
    if (!oldFile_.empty())
        ::MoveFileExW(widePath(oldFile_).c_str(), widePath(destination_).c_str(), MOVEFILE_REPLACE_EXISTING);
    else if (kind_ == TargetKind::Missing)
        ::DeleteFileW(widePath(destination_).c_str());
    oldFile_.clear();
}

void ReplacingFile::dropOldFile() noexcept
{
    if (!oldFile_.empty())
        ::DeleteFileW(widePath(oldFile_).c_str());
    oldFile_.clear();
}

void ReplacingFile::emptyTarget()
{
    // Nothing has been written yet: the handle is at the file's start.
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(toHandle(handle_), start, nullptr, FILE_BEGIN) || !::SetEndOfFile(toHandle(handle_)))
        raiseWindowsIoError(::GetLastError(), target_);
}

void ReplacingFile::discard() noexcept
{
    if (handle_ != -1)
        ::CloseHandle(toHandle(handle_));
    handle_ = -1;
    if (!temporary_.empty())
        ::DeleteFileW(widePath(temporary_).c_str());
    listed_.unlist();
}

std::string_view pathDelimiter() noexcept
{
    return "\\";
}

}  // namespace rtl
