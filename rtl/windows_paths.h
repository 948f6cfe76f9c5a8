// The text of Windows paths, for the Windows parts of this layer: where a
// path's name starts, where the folders that may have to be made start, and
// the folders named by the environment. Plain text work, so that it is built
// and tested on every platform; "\" and "/" both separate the parts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rtl::windows_paths {

bool isSeparator(char c) noexcept;

// Where the last part of `path` starts: after its last separator, after the
// drive of "C:ring.plt", or 0.
std::size_t nameStart(std::string_view path) noexcept;

// Where the first folder that may have to be made starts: after "C:\", "C:",
// "\\server\share\" or a leading "\"; 0 for a relative path.
std::size_t firstCreatablePart(std::string_view path) noexcept;

// The directory `path` names its file in: "." for a bare name, "C:" for
// "C:ring.plt", a drive's root ("C:\") or "\" as they are.
std::string parentDirectory(const std::string& path);

// `path` without separators at its end, except the one of a drive's root
// ("E:\") and a lone "\".
std::string withoutTrailingSeparators(std::string path);

// The folder for settings that %APPDATA% names, ending in one separator; ""
// when the variable is unset or empty.
std::string configurationFolder(const std::optional<std::string>& appData);

}  // namespace rtl::windows_paths
