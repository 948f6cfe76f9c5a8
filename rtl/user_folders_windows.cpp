// The user's folders on Windows: the environment read through the wide API
// and given as UTF-8, folders looked at and made with the W functions; "\"
// and "/" both separate the parts of a path.
#include "rtl/user_folders.h"

#include <cstdlib>
#include <random>
#include <windows.h>

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/text.h"
#include "rtl/windows_device_names.h"
#include "rtl/windows_paths.h"

namespace rtl {

namespace {

std::wstring wide(std::string_view text)
{
    const std::u16string converted = utf8ToUtf16(text);
    return std::wstring(converted.begin(), converted.end());
}

std::string utf8(const wchar_t* text)
{
    const std::wstring_view view(text);
    return utf16ToUtf8(std::u16string(view.begin(), view.end()));
}

using windows_paths::isSeparator;
using windows_paths::withoutTrailingSeparators;

}  // namespace

std::optional<std::string> environmentVariable(const char* name)
{
    const wchar_t* value = ::_wgetenv(wide(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return utf8(value);
}

std::string homeDirectory()
{
    const auto profile = environmentVariable("USERPROFILE");
    return profile ? withoutTrailingSeparators(*profile) : std::string();
}

std::string userConfigurationFolder()
{
    return windows_paths::configurationFolder(environmentVariable("APPDATA"));
}

bool mayWriteInDirectory(const std::string& directory)
{
    const DWORD attributes = ::GetFileAttributesW(wide(directory).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return false;
    // The read-only attribute of a folder does not stop writing in it, and
    // its access list is the file system's to judge: creating a file there
    // is the one sure answer. The file is gone when its handle is closed.
    std::string folder = directory;
    if (!isSeparator(folder.back()))
        folder += '\\';
    std::random_device entropy;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const HANDLE probe = ::CreateFileW(wide(folder + temporaryFileName(entropy())).c_str(), GENERIC_WRITE, 0,
                                           nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (probe != INVALID_HANDLE_VALUE) {
            ::CloseHandle(probe);
            return true;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

bool pathExists(const std::string& path)
{
    // A device's name answers in every folder ("CON.plt" has attributes),
    // but no file of that name can be there to be replaced.
    if (windowsDeviceOf(path.substr(windows_paths::nameStart(path))))
        return false;
    return ::GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void createDirectories(const std::string& directory)
{
    // Every prefix ending before a separator, then the whole path: parents first.
    const std::size_t start = windows_paths::firstCreatablePart(directory);
    for (std::size_t end = directory.find_first_of("\\/", start);; end = directory.find_first_of("\\/", end + 1)) {
        const std::string prefix = directory.substr(0, end);
        if (prefix.size() > start && !::CreateDirectoryW(wide(prefix).c_str(), nullptr)) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_ALREADY_EXISTS)
                raiseWindowsIoError(error, prefix);
        }
        if (end == std::string::npos)
            break;
    }
    const DWORD attributes = ::GetFileAttributesW(wide(directory).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        raiseWindowsIoError(::GetLastError(), directory);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        raiseWindowsIoError(ERROR_DIRECTORY, directory);
}

}  // namespace rtl
