// Where the Ring Set window writes, checked before any work: the directory
// (a full path to an existing directory), the file name (a plain name that
// stays inside it and fits the file system), and each file's path (not a
// directory, a FIFO, a device or a socket, not the waypoint file read). Each
// check gives the error box's text (UTF-8), which names the field and the
// path and says how to mend it, or nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The rules of a platform's paths and names, so that both are checked on
// every platform.
enum class PathRules {
    Posix,    // "/" separates; a name is at most 255 bytes
    Windows,  // "\" and "/" separate; "a:b" is a stream; <>:"|?* and a
              // trailing blank or point are refused; a name is at most 255
              // UTF-16 units, less room for the temporary file written beside it
};
// The rules of the platform the program runs on.
PathRules platformPathRules() noexcept;

// The longest name a file system takes: bytes (POSIX) or UTF-16 units (Windows).
inline constexpr std::size_t MaxNameLength = 255;
// Windows: what the temporary file written beside a file adds to its name
// ("." before it, ".%08x.tmp" after it: rtl/file_io_windows.cpp), so that the
// temporary's name fits too.
inline constexpr std::size_t WindowsTemporaryNameRoom = 14;
// Windows: the longest path the file functions take (MAX_PATH less its end).
inline constexpr std::size_t WindowsMaxPathLength = 259;

// Whether `path` (UTF-8) starts at a root: "/..." (POSIX); "C:\...",
// "C:/..." or "\\server\share..." (Windows, where "C:rings" and "\rings"
// depend on the drive or the folder current).
bool isFullPath(std::string_view path, PathRules rules);

// The Directory field's text (trimmed): the box for an empty one, one that
// is not a full path, one that names nothing or something other than a
// directory; nothing when files can go there.
std::optional<std::string> directoryFault(std::string_view directory, PathRules rules = platformPathRules());

// The File name field's text (trimmed, with the format's extension): the box
// for an empty name, "." or "..", one holding a separator (it would leave
// the directory), a character the platform refuses (Windows: a ":" that
// would write a stream of another file, <>"|?*, a control character, a
// trailing blank or point that Windows drops), or a name longer than the
// file system takes; nothing for a plain name. Windows' device names (CON,
// NUL.txt, ...) are checked apart.
std::optional<std::string> fileNameFault(std::string_view name, PathRules rules = platformPathRules());

// A path to be written (UTF-8): the box for one too long for the platform
// (Windows, with its temporary), a directory, a FIFO, a device or a socket,
// or the waypoint file `centreFile` itself, by identity (the same file by
// another name or a link); nothing when it can be written. `mend` ends the
// box: how to choose another path ("Please choose another file name.").
std::optional<std::string> targetFault(const std::string& path, const std::string& centreFile,
                                       std::string_view mend, PathRules rules = platformPathRules());

}  // namespace forms
