/*
 * Does text-only arithmetic on Windows paths, taking "\" and "/" alike through isSeparator; no
 * call touches the file system. Drive prefixes such as "C:" and "\\server\share" roots are
 * recognised by their position. Names, parents and creatable folders stop at them.
 */
#include "rtl/windows_paths.h"

namespace rtl::windows_paths {

bool isSeparator(char c) noexcept { return c == '\\' || c == '/'; }

std::size_t nameStart(std::string_view path) noexcept
{
    const auto separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos)
        return separator + 1;
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;  // "C:ring.plt"
}

std::size_t firstCreatablePart(std::string_view path) noexcept
{
    if (path.size() >= 2 && path[1] == ':')
        return path.size() >= 3 && isSeparator(path[2]) ? 3 : 2;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // A share cannot be made: skip the server's and the share's names.
        std::size_t at = path.find_first_of("\\/", 2);
        if (at != std::string_view::npos)
            at = path.find_first_of("\\/", at + 1);
        return at == std::string_view::npos ? path.size() : at + 1;
    }
    return !path.empty() && isSeparator(path[0]) ? 1 : 0;
}

std::string parentDirectory(const std::string& path)
{
    const auto separator = path.find_last_of("\\/");
    if (separator == std::string::npos)
        return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : ".";
    std::size_t end = separator;
    while (end > 0 && isSeparator(path[end - 1]))
        --end;
    // For "C:\a", end stops at 2 after the drive, so the root "C:\" is returned with its
    // separator. For "\a", end reaches 0 and "\" is returned; "a\\b" gives "a".
    if (end == 0 || (end == 2 && path[1] == ':'))
        return path.substr(0, separator + 1);
    return path.substr(0, end);
}

std::string withoutTrailingSeparators(std::string path)
{
    // The ':' test keeps the separator of a drive's root, so "E:\\" becomes "E:\" and not "E:".
    while (path.size() > 1 && isSeparator(path.back()) && path[path.size() - 2] != ':')
        path.pop_back();
    return path;
}

std::string configurationFolder(const std::optional<std::string>& appData)
{
    if (!appData || appData->empty())
        return {};
    // appData is not empty here, so folder is not empty either, and back() below has a character
    // to read.
    const std::string folder = withoutTrailingSeparators(*appData);
    return isSeparator(folder.back()) ? folder : folder + "\\";  // "E:\" keeps its own
}

}  // namespace rtl::windows_paths
