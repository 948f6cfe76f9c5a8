/*
 * Checks the output settings of the Ring Set window before any work starts, and returns the text
 * for the error box, or nothing when the setting is fine. directoryFault and fileNameFault check
 * the two fields. targetFault checks each path that will be written, and directoryFault uses
 * isFullPath. Each check takes PathRules, so the Windows and POSIX rules can be tested on either
 * platform; platformPathRules picks the running platform's rules from its path delimiter.
 */
#include "forms/ring_set_output.h"

#include "forms/create_texts.h"
#include "rtl/file_identity.h"
#include "rtl/file_io.h"
#include "rtl/text.h"

namespace forms {

namespace {

std::string quoted(std::string_view text)
{
    return std::string(create_texts::Quote) + std::string(text) + std::string(create_texts::Quote);
}

bool isSeparator(char c, PathRules rules)
{
    return c == '/' || (rules == PathRules::Windows && c == '\\');
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length the file system counts: bytes, or UTF-16 units.
std::size_t systemLength(std::string_view text, PathRules rules)
{
    return rules == PathRules::Windows ? rtl::utf8ToUtf16(text).size() : text.size();
}

std::string_view lengthUnit(PathRules rules)
{
    return rules == PathRules::Windows ? "characters" : "bytes";
}

std::string nameRefused(std::string_view name, const std::string& why, std::string_view mend)
{
    return "Error: The file name " + quoted(name) + " " + why + ". Please " + std::string(mend) + ".";
}

}  // namespace

PathRules platformPathRules() noexcept
{
    return rtl::pathDelimiter() == "\\" ? PathRules::Windows : PathRules::Posix;
}

bool isFullPath(std::string_view path, PathRules rules)
{
    if (rules == PathRules::Posix)
        return path.starts_with('/');
    // The drive form needs a letter, a colon and a separator. Under Windows rules "/" counts as a
    // separator, so "C:/Rings" passes, but "C:Rings" does not.
    if (path.size() >= 3 && isLetter(path[0]) && path[1] == ':' && isSeparator(path[2], rules))
        return true;
    // A share: "\\server\share", a server's name and a share's after it.
    if (path.size() >= 2 && isSeparator(path[0], rules) && isSeparator(path[1], rules)) {
        const std::string_view rest = path.substr(2);
        const std::size_t server = rest.find_first_of("\\/");
        // Example: for "\\srv\share", rest is "srv\share" and server is 3. Because 3 > 0 and 4 <
        // 9, the path is full. "\\\share" fails because it gives server 0, and "\\srv\" fails
        // because it leaves nothing after the separator.
        return server != std::string_view::npos && server > 0 && server + 1 < rest.size();
    }
    return false;
}

std::optional<std::string> directoryFault(std::string_view directory, PathRules rules)
{
    if (directory.empty())
        return std::string(create_texts::NoDirectoryText);
    const std::string shown = quoted(directory);
    if (!isFullPath(directory, rules)) {
        const std::string_view example = rules == PathRules::Windows ? "C:\\Rings" : "/home/ann/rings";
        return "Error: The directory " + shown + " is not a full path. Please give the whole path from the root, such as " +
               quoted(example) + ".";
    }
    // pathKind takes a std::string, so the view is copied into one here.
    switch (rtl::pathKind(std::string(directory))) {
    case rtl::TargetKind::Directory:
        return std::nullopt;
    case rtl::TargetKind::Missing:
        return "Error: The directory " + shown + " does not exist. Please select an existing directory.";
    case rtl::TargetKind::RegularFile:
    case rtl::TargetKind::Other:
        break;
    }
    // Regular files and the Other kind both fall through to this message.
    return "Error: " + shown + " is not a directory. Please select a directory.";
}

std::optional<std::string> fileNameFault(std::string_view name, PathRules rules)
{
    constexpr std::string_view Plain = "give a plain file name: the folder goes in Directory";
    if (name.empty())
        return std::string(create_texts::NoFileNameText);
    // These two are checked apart from the separator loop because they hold no separator but still
    // name folders.
    if (name == "." || name == "..")
        return nameRefused(name, "names a folder, not a file", Plain);
    for (const char c : name)
        if (isSeparator(c, rules))
            return nameRefused(name, "holds " + quoted(std::string(1, c)) + ", which would write outside the directory",
                               Plain);
    if (rules == PathRules::Windows) {
        for (const char c : name) {
            if (c == ':')
                return nameRefused(name,
                                   "holds " + quoted(":") + ", which Windows reads as a stream of the file " +
                                       quoted(name.substr(0, name.find(':'))),
                                   "leave the \":\" out");
            if (std::string_view("<>\"|?*").find(c) != std::string_view::npos)
                return nameRefused(name, "holds " + quoted(std::string(1, c)) + ", which Windows does not take in a name",
                                   "leave it out");
            // The cast matters where char is signed: without it, every byte of a multibyte UTF-8
            // character would be negative and refused here. With it, those bytes are 0x80 or more
            // and pass.
            if (static_cast<unsigned char>(c) < 0x20)
                return nameRefused(name, "holds a control character, which Windows does not take in a name",
                                   "leave it out");
        }
        // The name is known to be non-empty at this point, so back() is valid.
        if (name.back() == '.' || name.back() == ' ')
            return nameRefused(name, name.back() == '.' ? "ends in a point, which Windows drops"
                                                        : "ends in a blank, which Windows drops",
                               "leave it out");
    }
    // Windows allows 255 - 14 = 241 UTF-16 units, so the temporary's longer name still fits; POSIX
    // allows 255 bytes.
    const std::size_t most = rules == PathRules::Windows ? MaxNameLength - WindowsTemporaryNameRoom : MaxNameLength;
    if (const std::size_t length = systemLength(name, rules); length > most)
        return nameRefused(name,
                           "is " + std::to_string(length) + " " + std::string(lengthUnit(rules)) +
                               " long, more than the " + std::to_string(most) + " a file name takes here",
                           "give a shorter name");
    return std::nullopt;
}

std::optional<std::string> targetFault(const std::string& path, const std::string& centreFile, std::string_view mend,
                                       PathRules rules)
{
    const std::string shown = quoted(path);
    const std::string end = " " + std::string(mend);
    if (rules == PathRules::Windows) {
        // Example: 259 - 14 = 245 characters at most for the whole path.
        const std::size_t most = WindowsMaxPathLength - WindowsTemporaryNameRoom;
        if (const std::size_t length = systemLength(path, rules); length > most)
            return "Error: The path " + shown + " is " + std::to_string(length) +
                   " characters long; Windows takes at most " + std::to_string(most) +
                   " for a file written beside its temporary." + end;
    }
    // A missing path is accepted, since the file will be created there.
    switch (rtl::pathKind(path)) {
    case rtl::TargetKind::Directory:
        return "Error: " + shown + " is a directory." + end;
    case rtl::TargetKind::Other:
        return "Error: " + shown + " is not a file but a FIFO, a device or a socket, which is never written over." + end;
    case rtl::TargetKind::Missing:
        return std::nullopt;
    case rtl::TargetKind::RegularFile:
        break;
    }
    // Only an existing regular file reaches this comparison; an empty centreFile skips it.
    if (!centreFile.empty() && rtl::sameFile(path, centreFile))
        return "Error: " + shown + " is the waypoint file, which is read, never written over." + end;
    return std::nullopt;
}

}  // namespace forms
