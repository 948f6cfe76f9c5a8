/*
 * Reads, edits and writes the settings file as a list of lines that keep their raw text, so text()
 * reproduces a parsed file except where set or keepOnly changed it. parse tags each line as
 * heading, entry or note and records the section it falls in; value, set and keepOnly then search
 * that list. Duplicate keys are handled alike throughout: value reads the last one, set rewrites
 * the last one and keepOnly keeps the last one. readIniFile turns a missing file into nullopt, and
 * writeIniFile writes through rtl::ReplacingFile.
 */
#include "settings/ini_file.h"

#include <algorithm>

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/file_reading.h"
#include "rtl/text.h"

namespace settings {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string withoutLineBreaks(std::string_view value)
{
    // Keys and values are kept to one line, since a line break would split the entry when the file
    // is parsed again.
    std::string flat(value);
    for (char& c : flat)
        if (c == '\n' || c == '\r')
            c = ' ';
    return flat;
}

}  // namespace

std::string iniFilePath(const std::string& directory)
{
    // No separator is added, so `directory` must already end in one, as the results of
    // userConfigurationFolder do.
    return directory + std::string(IniFileName);
}

bool IniValues::isComment(const Line& line)
{
    // Blank lines count as comments here, so keepOnly keeps them.
    const std::string text = rtl::trim(line.text);
    return text.empty() || text.front() == ';' || text.front() == '#';
}

std::optional<std::string> IniValues::value(std::string_view section, std::string_view key) const
{
    // Searched from the end, so that among duplicate entries the last one wins.
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
        if (line->kind == Kind::Entry && line->section == section && line->key == key)
            return line->value;
    return std::nullopt;
}

void IniValues::set(std::string_view section, std::string_view key, std::string_view value)
{
    Line entry{Kind::Entry, std::string(section), {}, withoutLineBreaks(key), withoutLineBreaks(value)};
    // The entry's text is rebuilt as key=value, without any spaces the parsed line had around the
    // "=".
    entry.text = entry.key + "=" + entry.value;
    // The key's last line, else the section's last line, is where it goes.
    std::optional<std::size_t> keyLine, lastOfSection;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].section != section)
            continue;
        if (lines_[i].kind == Kind::Entry && lines_[i].key == entry.key)
            keyLine = i;
        lastOfSection = i;
    }
    if (keyLine) {
        lines_[*keyLine] = std::move(entry);
        return;
    }
    if (lastOfSection) {
        // After the section's last line that is not blank: the blank lines
        // that part it from the next heading stay after it.
        std::size_t at = *lastOfSection + 1;
        // Trailing blank notes of this section are stepped over, so the entry lands after the
        // section's last value or heading. A heading is not a Note, so it stops the walk.
        while (at > 0 && lines_[at - 1].section == section && lines_[at - 1].kind == Kind::Note
               && rtl::trim(lines_[at - 1].text).empty())
            --at;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        return;
    }
    if (section.empty()) {
        // A key of no section stands before the first heading.
        lines_.insert(lines_.begin(), std::move(entry));
        return;
    }
    // The blank line takes the section of the last line, so later calls still see it as that
    // section's trailing blank and insert before it.
    if (!lines_.empty())
        lines_.push_back({Kind::Note, lines_.back().section, {}, {}, {}});
    lines_.push_back({Kind::Heading, entry.section, "[" + entry.section + "]", {}, {}});
    lines_.push_back(std::move(entry));
}

void IniValues::keepOnly(std::string_view section, std::span<const std::string_view> keys)
{
    // Walked from the end, so that a key's last line is the one met first.
    std::vector<std::string> seen;
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        // Headings, and lines of other sections, are always kept.
        if (line->section == section && line->kind != Kind::Heading) {
            if (line->kind == Kind::Note && !isComment(*line))
                continue;  // junk: neither a heading nor a value
            if (line->kind == Kind::Entry) {
                const bool known = std::find(keys.begin(), keys.end(), line->key) != keys.end();
                // Walking backwards, an earlier duplicate finds its key already in seen and is
                // dropped; keys not in `keys` are dropped as well.
                if (!known || std::find(seen.begin(), seen.end(), line->key) != seen.end())
                    continue;
                seen.push_back(line->key);
            }
        }
        kept.push_back(std::move(*line));
    }
    // Restores file order after the backward walk.
    std::reverse(kept.begin(), kept.end());
    lines_ = std::move(kept);
}

std::string IniValues::text() const
{
    std::string text;
    // Every line gets a "\n", the last one included, and parse leaves no empty line after a final
    // "\n", so parsing then writing does not grow the file. CR LF line ends come back as LF.
    for (const Line& line : lines_)
        text += line.text + "\n";
    return text;
}

IniValues IniValues::parse(std::string_view text)
{
    // A UTF-8 byte order mark is dropped and is not written back by text().
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    IniValues values;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string raw(text.substr(0, end));
        // npos means the last line has no "\n", so the rest of the text is consumed.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (raw.ends_with('\r'))
            raw.pop_back();
        const std::string line = rtl::trim(raw);
        Line read{Kind::Note, section, raw, {}, {}};
        // A heading is any trimmed line in brackets, and its name is trimmed too, so "[ a ]" names
        // section "a". The Heading line itself carries the new section.
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            section = rtl::trim(std::string_view(line).substr(1, line.size() - 2));
            read.kind = Kind::Heading;
            read.section = section;
        } else if (const std::size_t equals = line.find('=');
                   !line.empty() && line.front() != ';' && line.front() != '#' && line.front() != '['
                   && equals != std::string::npos && equals != 0) {
            // Only the first '=' splits, so a value may contain '='. For example, " k = a=b "
            // gives key "k" and value "a=b".
            read.key = rtl::trim(std::string_view(line).substr(0, equals));
            read.value = rtl::trim(std::string_view(line).substr(equals + 1));
            if (!read.key.empty())
                read.kind = Kind::Entry;
        }
        // Lines that are neither headings nor entries, whether comments, blanks or junk, are kept
        // as Notes with their raw text.
        values.lines_.push_back(std::move(read));
    }
    return values;
}

std::optional<IniValues> readIniFile(const std::string& directory)
{
    try {
        return IniValues::parse(rtl::readWholeFile(iniFilePath(directory)));
    } catch (const rtl::InOutError& error) {
        // No file yet (or no folder for it): the defaults. A file that is
        // there but cannot be read is the caller's to report.
        if (error.code() == rtl::io_code::FileNotFound || error.code() == rtl::io_code::PathNotFound)
            return std::nullopt;
        throw;
    }
}

void writeIniFile(const IniValues& values, const std::string& directory)
{
    rtl::ReplacingFile file(iniFilePath(directory));
    // commit follows write, so it is reached only when the whole text was written without an
    // exception.
    file.write(values.text());
    file.commit();
}

}  // namespace settings
