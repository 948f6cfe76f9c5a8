// Reading files on Windows: CreateFileW with the path as UTF-16, ReadFile
// on the handle (binary: nothing translates line ends). A pipe whose writer
// has closed it ends the input.
#include "rtl/file_reading.h"

#include <algorithm>
#include <windows.h>

#include "rtl/errors.h"
#include "rtl/text.h"

namespace rtl {

namespace {

HANDLE toHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

InputFile::InputFile(const std::string& path) : handle_(-1), name_(path), owned_(true)
{
    const std::u16string wide = utf8ToUtf16(path);
    // Shared for reading and writing, so other processes may still open and write the file while
    // it is read.
    const HANDLE file = ::CreateFileW(std::wstring(wide.begin(), wide.end()).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        raiseWindowsIoError(::GetLastError(), path);
    handle_ = reinterpret_cast<std::intptr_t>(file);
}

InputFile InputFile::standardInput()
{
    // GetStdHandle gives null when the process has no standard input, or INVALID_HANDLE_VALUE on
    // failure; read() reports both as an invalid handle.
    return InputFile(reinterpret_cast<std::intptr_t>(::GetStdHandle(STD_INPUT_HANDLE)),
                     std::string(StandardInputName), false);
}

InputFile::InputFile(InputFile&& other) noexcept
    : handle_(other.handle_), name_(std::move(other.name_)), owned_(other.owned_)
{
    // -1 has the same bits as INVALID_HANDLE_VALUE and marks the moved-from object, so its
    // destructor closes nothing.
    other.handle_ = -1;
}

InputFile::~InputFile()
{
    if (owned_ && handle_ != -1)
        ::CloseHandle(toHandle(handle_));
}

std::size_t InputFile::read(char* buffer, std::size_t size)
{
    const HANDLE handle = toHandle(handle_);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        raiseWindowsIoError(ERROR_INVALID_HANDLE, name_);
    DWORD got = 0;
    // ReadFile takes a DWORD count, so a request is capped at 1 GiB; a larger size just gets fewer
    // bytes back.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(handle, buffer, wanted, &got, nullptr)) {
        const DWORD error = ::GetLastError();
        // A broken pipe means the writer closed its end: that is the end of input (0), not an
        // error.
        if (error == ERROR_BROKEN_PIPE)
            return 0;
        raiseWindowsIoError(error, name_);
    }
    return got;
}

}  // namespace rtl
