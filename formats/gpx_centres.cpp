// Centres from the waypoints (wpt) of a GPX 1.0 or 1.1 file, on every
// platform: the document is brought to UTF-8 here, parsed by the platform's
// XML parser (formats/xml_reading.h), and its events make the centres here,
// so that both parsers give the same ones. A namespace prefix on the element
// names is ignored; the GPX elements are matched in their own case, the
// centre's values in any case.
//
// A waypoint's values come from its <extensions> and from keys in its
// <desc>; an extension wins over the keys it goes with or instead of.
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "formats/centre_reading.h"
#include "formats/xml_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

// ------------------------------------------------------------ the encoding

constexpr std::string_view Utf16LittleMark = "\xFF\xFE", Utf16BigMark = "\xFE\xFF";

// The encodings a declaration may name, in lower case; any other is refused,
// since its bytes would be read as something else.
constexpr std::array<std::string_view, 5> Utf8Names = {"utf-8", "utf8", "utf-16", "utf-16le", "utf-16be"};
constexpr std::array<std::string_view, 9> Cp1252Names = {
    "iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1", "windows-1252", "cp1252", "us-ascii", "ascii"};

template <std::size_t N>
bool among(std::string_view name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string fromUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]), second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return rtl::utf16ToUtf8(units);
}

// Where the XML declaration's encoding name stands: its offset and length,
// or nothing when the text has no declaration or it names no encoding.
std::optional<std::pair<std::size_t, std::size_t>> declaredEncoding(std::string_view text)
{
    if (!text.starts_with("<?xml") || text.size() < 6 || std::string_view(" \t\r\n").find(text[5]) == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = text.find("?>");
    const std::string_view declaration = text.substr(0, end);
    std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return std::nullopt;
    at = declaration.find_first_not_of(" \t\r\n", at + 8);
    if (at == std::string_view::npos || declaration[at] != '=')
        return std::nullopt;
    at = declaration.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string_view::npos || (declaration[at] != '"' && declaration[at] != '\''))
        return std::nullopt;
    const std::size_t close = declaration.find(declaration[at], at + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    return std::pair{at + 1, close - at - 1};
}

// The document as UTF-8, declared so where it declares an encoding, as both
// parsers take it: UTF-16 (by its byte-order mark, or "<?" in two bytes)
// converted; ISO-8859-1 and Windows-1252 read as Windows-1252; UTF-8 kept,
// or read as Windows-1252 when its bytes are not the UTF-8 it claims.
// InputError for another encoding.
std::string utf8Document(std::string_view bytes, const std::string& path)
{
    std::string text;
    bool converted = false;
    if (bytes.starts_with(Utf16LittleMark) || bytes.starts_with(std::string_view("<\0?\0", 4))) {
        text = fromUtf16(bytes.substr(bytes.starts_with(Utf16LittleMark) ? 2 : 0), false);
        converted = true;
    } else if (bytes.starts_with(Utf16BigMark) || bytes.starts_with(std::string_view("\0<\0?", 4))) {
        text = fromUtf16(bytes.substr(bytes.starts_with(Utf16BigMark) ? 2 : 0), true);
        converted = true;
    } else {
        text = std::string(support::withoutByteOrderMark(bytes).text);
    }
    const auto declared = declaredEncoding(text);
    const std::string given = declared ? text.substr(declared->first, declared->second) : "";
    const std::string name = support::asciiLowerCase(given);
    if (!converted) {
        if (declared && !among(name, Utf8Names) && !among(name, Cp1252Names))
            throw InputError(path, 1, "the encoding '" + rtl::utf8OrCp1252ToUtf8(given) +
                                          "' is not read (UTF-8, UTF-16, ISO-8859-1 or Windows-1252 are)");
        text = among(name, Cp1252Names) ? rtl::cp1252ToUtf8(text) : rtl::utf8OrCp1252ToUtf8(text);
    }
    // The declaration is before any other byte, so the conversions above
    // have not moved it.
    if (declared)
        text.replace(declared->first, declared->second, "UTF-8");
    return text;
}

// --------------------------------------------------------- the waypoints

constexpr std::size_t RootDepth = 1, WaypointDepth = 2, PartDepth = 3, ValueDepth = 4;

// Where a value of a waypoint was given, for the messages.
struct GivenValue {
    std::string text;
    std::size_t line = 0;
    std::string place;  // "extension 'radius'", "desc key 'radius'"
};
using GivenValues = std::map<std::string, GivenValue>;  // by value name

// Whether `text` has the form of the value `name` takes, so that a
// description line of that form is meant as the value: a whole number for
// rings and radials, distances (a number and an optional unit) separated by
// commas for radius and interval.
bool valueShaped(std::string_view name, std::string_view text)
{
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    };
    const auto number = [&](bool point) {
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && ((text[at] >= '0' && text[at] <= '9') || (point && text[at] == '.')))
            ++at;
        return at > start;
    };
    const bool count = name == "rings" || name == "radials";
    for (;;) {
        skipBlanks();
        if (!number(!count))
            return false;
        skipBlanks();
        while (!count && at < text.size() && ((text[at] >= 'a' && text[at] <= 'z') || (text[at] >= 'A' && text[at] <= 'Z')))
            ++at;
        skipBlanks();
        if (at == text.size())
            return true;
        if (count || text[at] != ',')
            return false;
        ++at;
    }
}

// Whether a key of the description gives way to the extensions: to the
// same value, or to one that goes instead of it (radius instead of rings
// and interval, and the other way round).
bool givesWay(const std::string& key, const GivenValues& extensions)
{
    if (extensions.contains(key))
        return true;
    if (key == "radius")
        return extensions.contains("rings") || extensions.contains("interval");
    return (key == "rings" || key == "interval") && extensions.contains("radius");
}

std::string counted(std::size_t count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

class WaypointReader final : public xml::Handler {
public:
    explicit WaypointReader(const std::string& path) : path_(path) {}

    void startElement(const xml::ElementStart& element) override
    {
        const std::string_view name = element.name.local;
        ++depth_;
        if (depth_ == RootDepth) {
            if (name != "gpx")
                throw InputError(path_, element.line, "the root element is not gpx");
            rootLine_ = element.line;
        } else if (depth_ == WaypointDepth) {
            if (name == "wpt")
                beginWaypoint(element);
            tracks_ += name == "trk";
            routes_ += name == "rte";
        } else if (depth_ == PartDepth && centre_) {
            if (name == "name")
                collect(Collecting::Name, element.line);
            else if (name == "desc")
                collect(Collecting::Description, element.line);
            inExtensions_ = name == "extensions";
        } else if (depth_ == ValueDepth && inExtensions_) {
            const std::string value = support::asciiLowerCase(name);
            if (support::isCentreValueName(value)) {
                collect(Collecting::Extension, element.line);
                extensionName_ = value;
            }
        }
    }

    void characters(std::string_view text, std::size_t line) override
    {
        if (collecting_ == Collecting::None || depth_ != collectDepth_)
            return;
        pieces_.emplace_back(collected_.size(), line);
        collected_ += text;
    }

    void endElement() override
    {
        if (collecting_ != Collecting::None && depth_ == collectDepth_) {
            if (collecting_ == Collecting::Name)
                centre_->name = rtl::trim(collected_);
            else if (collecting_ == Collecting::Description)
                readDescriptionKeys();
            else
                give(extensions_, extensionName_, {rtl::trim(collected_), collectLine_, "extension '" + extensionName_ + "'"});
            collecting_ = Collecting::None;
        }
        if (depth_ == PartDepth)
            inExtensions_ = false;
        if (depth_ == WaypointDepth && centre_)
            endWaypoint();
        --depth_;
    }

    // The centres read; InputError for a file of tracks or routes alone.
    std::vector<Centre> centres()
    {
        if (centres_.empty() && (tracks_ > 0 || routes_ > 0))
            throw InputError(path_, rootLine_,
                             "holds no waypoint, only " +
                                 (tracks_ > 0 && routes_ > 0 ? counted(tracks_, "track") + " and " + counted(routes_, "route")
                                  : tracks_ > 0              ? counted(tracks_, "track")
                                                             : counted(routes_, "route")));
        return std::move(centres_);
    }

private:
    enum class Collecting { None, Name, Description, Extension };

    void beginWaypoint(const xml::ElementStart& element)
    {
        const auto coordinate = [&](std::string_view name) {
            const auto attribute = std::find_if(element.attributes.begin(), element.attributes.end(),
                                                [&](const xml::Attribute& a) {
                                                    return a.name.prefix.empty() && a.name.local == name;
                                                });
            if (attribute == element.attributes.end())
                throw InputError(path_, element.line, "wpt without a " + std::string(name) + " attribute");
            const auto value = rtl::tryTextToFloat(attribute->value);
            if (!value)
                throw InputError(path_, element.line,
                                 "wpt " + std::string(name) + " '" + std::string(attribute->value) + "' is not a number");
            return *value;
        };
        centre_ = Centre{};
        centre_->line = element.line;
        centre_->position.Latitude = coordinate("lat");
        centre_->position.Longitude = coordinate("lon");
        if (const auto fault = support::positionFault(centre_->position.Latitude, centre_->position.Longitude))
            throw InputError(path_, element.line, "wpt " + *fault);
        extensions_.clear();
        keys_.clear();
    }

    void collect(Collecting what, std::size_t line)
    {
        collecting_ = what;
        collectDepth_ = depth_;
        collectLine_ = line;
        collected_.clear();
        pieces_.clear();
    }

    // The line where the byte `offset` of the collected text stands.
    std::size_t lineAt(std::size_t offset) const
    {
        auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), offset,
                                      [](std::size_t at, const auto& p) { return at < p.first; });
        if (piece == pieces_.begin())
            return collectLine_;
        --piece;
        const auto begin = collected_.begin() + static_cast<std::ptrdiff_t>(piece->first);
        return piece->second +
               static_cast<std::size_t>(std::count(begin, collected_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }

    // A value of `name` into `values`, refused when it was given before.
    void give(GivenValues& values, const std::string& name, GivenValue value)
    {
        const auto [at, added] = values.try_emplace(name, value);
        if (!added)
            throw InputError(path_, value.line,
                             "wpt " + value.place + " given twice, at lines " + std::to_string(at->second.line) +
                                 " and " + std::to_string(value.line));
    }

    // The description's keys: each line, or each part of a line after a
    // ";", that is "key=value" with a known key in any case and a value of
    // the form that key takes. Any other text is left alone.
    void readDescriptionKeys()
    {
        for (std::size_t start = 0; start <= collected_.size();) {
            const std::size_t end = std::min(collected_.find_first_of(";\n", start), collected_.size());
            const std::string_view piece = std::string_view(collected_).substr(start, end - start);
            const std::size_t pieceStart = start;
            start = end + 1;
            const std::size_t equals = piece.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string key = support::asciiLowerCase(rtl::trim(piece.substr(0, equals)));
            const std::string_view value = piece.substr(equals + 1);
            if (!support::isCentreValueName(key) || !valueShaped(key, value))
                continue;
            const std::size_t blanks = piece.find_first_not_of(" \t\r");
            give(keys_, key, {rtl::trim(value), lineAt(pieceStart + blanks), "desc key '" + key + "'"});
        }
    }

    void endWaypoint()
    {
        GivenValues taken = extensions_;
        for (const auto& [key, value] : keys_)
            if (!givesWay(key, extensions_))
                taken.emplace(key, value);
        std::string places;
        std::size_t lastLine = centre_->line;
        for (const auto& [name, value] : taken) {
            if (const auto fault = support::setCentreValue(*centre_, name, value.text))
                throw InputError(path_, value.line, "wpt " + value.place + ": " + *fault);
            places += (places.empty() ? "" : ", ") + value.place + " (line " + std::to_string(value.line) + ")";
            lastLine = std::max(lastLine, value.line);
        }
        if (const auto fault = support::centreValuesFault(*centre_))
            throw InputError(path_, lastLine, "wpt " + places + ": " + *fault);
        centres_.push_back(std::move(*centre_));
        centre_.reset();
    }

    const std::string& path_;
    std::vector<Centre> centres_;
    std::size_t depth_ = 0, rootLine_ = 1, tracks_ = 0, routes_ = 0;
    std::optional<Centre> centre_;  // the waypoint being read
    bool inExtensions_ = false;
    GivenValues extensions_, keys_;
    Collecting collecting_ = Collecting::None;
    std::size_t collectDepth_ = 0, collectLine_ = 0;
    std::string collected_, extensionName_;
    std::vector<std::pair<std::size_t, std::size_t>> pieces_;  // (offset in collected_, line) of each piece
};

}  // namespace

CentreFile readGpxCentres(std::string_view bytes, const std::string& path)
{
    const std::string document = utf8Document(bytes, path);
    WaypointReader reader(path);
    if (const std::optional<xml::Fault> fault = xml::readXml(document, reader))
        throw InputError(path, fault->line, "not well-formed XML: " + fault->reason);
    return {reader.centres(), {}};
}

}  // namespace formats
