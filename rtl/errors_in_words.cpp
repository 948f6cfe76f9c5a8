// What is wrong with a path that could not be read or written, in words:
// found by looking at the path and its directory after the failure (the
// system's code alone says "Invalid filename" for a missing directory and
// "File access denied" for a directory read as a file), else the kind of the
// failure, else the system's own words. Both programs' messages say it.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "rtl/errors.h"
#include "rtl/file_reading.h"
#include "rtl/file_sink.h"

namespace rtl {

namespace {

namespace fs = std::filesystem;

fs::path pathOf(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<std::string> whatThePathShows(IoAccess access, const std::string& given)
{
    std::error_code ignored;
    const fs::path path = pathOf(given);
    if (fs::is_directory(path, ignored))
        return "it is a directory";
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!fs::exists(parent, ignored))
        return "the directory " + utf8Of(parent) + " does not exist";
    if (!fs::is_directory(parent, ignored))
        return utf8Of(parent) + " is not a directory";
    if (access == IoAccess::Read && !fs::exists(path, ignored))
        return std::string("the file does not exist");
    return std::nullopt;
}

std::optional<std::string> wordsOf(IoFault fault)
{
    switch (fault) {
    case IoFault::FileNotFound: return "the file does not exist";
    case IoFault::PathNotFound: return "a directory on its path does not exist";
    case IoFault::AccessDenied: return "permission denied";
    case IoFault::InUse: return "another program is using it";
    case IoFault::ReadOnlyFileSystem: return "the file system is read-only";
    case IoFault::DiskFull: return "the disk is full";
    case IoFault::PipeClosed: return "the pipe's reader has closed it";
    case IoFault::NotOpen: return "it is not open";
    case IoFault::Other: break;
    }
    return std::nullopt;
}

// "Broken pipe" as a part of a sentence; "CRC error" keeps its capitals.
std::string inSentence(std::string text)
{
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (text.size() >= 2 && isCapital(text[0]) && !isCapital(text[1]))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

}  // namespace

std::string ioFailureReason(IoAccess access, const std::string& path, const InOutError& error)
{
    // Standard input and output have no path to look at.
    if (path != StandardInputName && path != StandardOutputName)
        if (std::optional<std::string> shown = whatThePathShows(access, path))
            return *shown;
    if (std::optional<std::string> words = wordsOf(error.fault()))
        return *words;
    return inSentence(error.systemText());
}

std::string ioFailureExplained(IoAccess access, const std::string& path, const InOutError& error)
{
    const std::string reason = ioFailureReason(access, path, error);
    return reason.empty() ? std::string(error.what()) : reason + " (" + error.what() + ")";
}

}  // namespace rtl
