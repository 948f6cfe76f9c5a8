// A small settings file of named values beside "Halomark.Cfg": lines of
// "key=value" under "[section]" headings, UTF-8, written whole and read
// tolerantly, so that a damaged or older file never stops the program. A
// file is kept as it was read, line by line: its comments, its blank lines
// and the sections of other windows stay, and only the lines of the values
// set change; each window tidies its own section (keepOnly).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace settings {

// The lines of one file, with the values they hold by section and key (both
// compared as given).
class IniValues {
public:
    // The value of `key` in `section` (its last line), or nothing when the
    // file has none.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Sets `key` in `section` to `value`: the key's last line in the section
    // is rewritten in place; a new key goes after the section's last line,
    // and a new section at the end of the file (a key of no section, "",
    // before the first heading). A line break in `key` or `value` is written
    // as a blank, since a value ends at its line's end.
    void set(std::string_view section, std::string_view key, std::string_view value);
    // Tidies `section`: every line of it that holds neither one of `keys`
    // nor a comment or a blank goes (unknown keys, junk), and so does every
    // line of a key but its last. Other sections are left as they are.
    void keepOnly(std::string_view section, std::span<const std::string_view> keys);

    // The file's text: every line kept, in order, each ending in "\n".
    std::string text() const;

    // The lines of `text`. Values: blank lines, lines starting with ";" or
    // "#" (comments), and lines that are neither a heading nor "key=value"
    // hold none; blanks around keys, values and section names are dropped; a
    // key given twice keeps its last value; keys before the first heading
    // belong to no section (""). A UTF-8 byte-order mark at the start and CR
    // before LF are accepted (and not written back).
    static IniValues parse(std::string_view text);

private:
    enum class Kind { Note, Heading, Entry };  // Note: a comment, a blank or any other line
    struct Line {
        Kind kind;
        std::string section;  // the section it stands in; a heading's own
        std::string text;     // as read, without its line end; rewritten for an entry set
        std::string key;      // an entry's
        std::string value;    // an entry's
    };
    static bool isComment(const Line& line);

    std::vector<Line> lines_;
};

// The file "Halomark.ini" in `directory` (ending in the path separator), or
// nothing when there is none: the caller then keeps its defaults. Throws
// rtl::InOutError, naming the file, when one is there but cannot be read.
std::optional<IniValues> readIniFile(const std::string& directory);

// Writes `values` to "Halomark.ini" in `directory`: beside the target first,
// then moved over it, so that a failure leaves the old file whole. Throws
// rtl::InOutError naming the file.
void writeIniFile(const IniValues& values, const std::string& directory);

// The file's name, and its path in `directory` (ending in the separator).
inline constexpr std::string_view IniFileName = "Halomark.ini";
std::string iniFilePath(const std::string& directory);

}  // namespace settings
