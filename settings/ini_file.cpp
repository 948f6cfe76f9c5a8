#include "settings/ini_file.h"

#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/file_reading.h"
#include "rtl/text.h"

namespace settings {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string withoutLineBreaks(std::string_view value)
{
    std::string flat(value);
    for (char& c : flat)
        if (c == '\n' || c == '\r')
            c = ' ';
    return flat;
}

std::string iniPath(const std::string& directory)
{
    return directory + std::string(IniFileName);
}

}  // namespace

std::optional<std::string> IniValues::value(std::string_view section, std::string_view key) const
{
    const auto found = sections_.find(section);
    if (found == sections_.end())
        return std::nullopt;
    const auto entry = found->second.find(std::string(key));
    if (entry == found->second.end())
        return std::nullopt;
    return entry->second;
}

void IniValues::set(std::string_view section, std::string_view key, std::string_view value)
{
    sections_[std::string(section)][withoutLineBreaks(key)] = withoutLineBreaks(value);
}

std::string IniValues::text() const
{
    std::string text;
    for (const auto& [section, entries] : sections_) {
        if (!section.empty())
            text += (text.empty() ? "[" : "\n[") + section + "]\n";
        for (const auto& [key, value] : entries)
            text += key + "=" + value + "\n";
    }
    return text;
}

IniValues IniValues::parse(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    IniValues values;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string line = rtl::trim(text.substr(0, end));  // drops the CR too
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            if (line.back() == ']')
                section = rtl::trim(std::string_view(line).substr(1, line.size() - 2));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        const std::string key = rtl::trim(std::string_view(line).substr(0, equals));
        if (!key.empty())
            values.sections_[section][key] = rtl::trim(std::string_view(line).substr(equals + 1));
    }
    return values;
}

std::optional<IniValues> readIniFile(const std::string& directory)
{
    // Tolerant: a file that is missing or cannot be read leaves the defaults.
    try {
        return IniValues::parse(rtl::readWholeFile(iniPath(directory)));
    } catch (const rtl::InOutError&) {
        return std::nullopt;
    }
}

void writeIniFile(const IniValues& values, const std::string& directory)
{
    rtl::ReplacingFile file(iniPath(directory));
    file.write(values.text());
    file.commit();
}

}  // namespace settings
