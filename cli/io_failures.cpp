// What is wrong with a path that could not be read or written, found by
// looking at it and at its directory after the failure: the system's code
// alone says "Invalid filename" for a missing directory and "File access
// denied" for a directory read as a file.
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "cli/io_failures.h"

#include "rtl/file_reading.h"
#include "rtl/file_sink.h"

namespace cli {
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

std::optional<std::string> whatIsWrong(FileAccess access, const std::string& given, int code)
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
    if (access == FileAccess::Read && !fs::exists(path, ignored))
        return std::string("the file does not exist");
    if (code == rtl::io_code::AccessDenied)
        return std::string("permission denied");
    if (code == rtl::io_code::DiskFull)
        return std::string("the disk is full");
    return std::nullopt;
}

}  // namespace

std::string ioFailureText(FileAccess access, const std::string& path, const rtl::InOutError& error)
{
    const std::string start = std::string(access == FileAccess::Read ? "cannot read " : "cannot write ") + path + ": ";
    // Standard input and output have no path to look at.
    if (path == rtl::StandardInputName || path == rtl::StandardOutputName)
        return start + error.what();
    if (const std::optional<std::string> wrong = whatIsWrong(access, path, error.code()))
        return start + *wrong + " (" + error.what() + ")";
    return start + error.what();
}

}  // namespace cli
