// A small settings file of named values beside "Halomark.Cfg": lines of
// "key=value" under "[section]" headings, UTF-8, written whole and read
// tolerantly, so that a damaged or older file never stops the program.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

// The values of one file, by section and key (both compared as given).
class IniValues {
public:
    // The value of `key` in `section`, or nothing when the file had none.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Sets `key` in `section` to `value`; a line break in `value` is written
    // as a blank, since a value ends at its line's end.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // The file's text: the sections in the order of their names, each key
    // once, lines ending in "\n".
    std::string text() const;

    // The values of `text`: blank lines, lines starting with ";" or "#", and
    // lines that are neither a heading nor "key=value" are skipped; blanks
    // around keys, values and section names are dropped; a key given twice
    // keeps its last value; keys before the first heading belong to no
    // section (""). A UTF-8 byte-order mark at the start and CR before LF are
    // accepted.
    static IniValues parse(std::string_view text);

private:
    std::map<std::string, std::map<std::string, std::string>, std::less<>> sections_;
};

// The file "Halomark.ini" in `directory` (ending in the path separator),
// or nothing when it is missing or cannot be read: the caller then keeps its
// defaults.
std::optional<IniValues> readIniFile(const std::string& directory);

// Writes `values` to "Halomark.ini" in `directory`: beside the target first,
// then moved over it, so that a failure leaves the old file whole. Throws
// rtl::InOutError.
void writeIniFile(const IniValues& values, const std::string& directory);

// The file's name.
inline constexpr std::string_view IniFileName = "Halomark.ini";

}  // namespace settings
