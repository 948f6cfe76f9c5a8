// Centres from the waypoints (wpt) of a GPX 1.0 or 1.1 file, parsed with
// pugixml. A namespace prefix on the element names is ignored.
#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "formats/centre_reading.h"
#include "rtl/number_conversion.h"
#include "rtl/text.h"

namespace formats {

namespace {

// The name without a namespace prefix: "gpx:wpt" is "wpt".
std::string_view localName(const pugi::xml_node& node)
{
    const std::string_view name = node.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Line numbers (from 1) of byte offsets into the text.
class LineIndex {
public:
    explicit LineIndex(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n')
                newlines_.push_back(i);
    }
    std::size_t lineAt(std::ptrdiff_t offset) const
    {
        const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
        return static_cast<std::size_t>(std::lower_bound(newlines_.begin(), newlines_.end(), at) - newlines_.begin()) +
               1;
    }

private:
    std::vector<std::size_t> newlines_;
};

// The centre's own values written as keys in its description, each on a
// line of its own or after a ";": "radius=1km,2km; radials=8". Other text
// of the description is left alone; a key of a value with a bad value is
// refused at the desc element's line.
void readDescriptionKeys(Centre& centre, const pugi::xml_node& desc, const std::string& path, const LineIndex& lines)
{
    const std::string text = desc.text().get();
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(";\n", start), text.size());
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        start = end + 1;
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key = rtl::trim(piece.substr(0, equals));
        if (!support::isCentreValueName(key))
            continue;
        if (const auto fault = support::setCentreValue(centre, key, piece.substr(equals + 1)))
            throw InputError(path, lines.lineAt(desc.offset_debug()),
                             "wpt desc " + key + ": " + rtl::utf8OrCp1252ToUtf8(*fault));
    }
}

}  // namespace

std::vector<Centre> readGpxCentres(std::string_view marked, const std::string& path)
{
    const std::string_view text = support::withoutByteOrderMark(marked).text;
    const LineIndex lines(text);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default);
    if (!parsed)
        throw InputError(path, lines.lineAt(parsed.offset), std::string("not well-formed XML: ") + parsed.description());
    const pugi::xml_node root = document.document_element();
    if (localName(root) != "gpx")
        throw InputError(path, lines.lineAt(root.offset_debug()), "the root element is not gpx");

    std::vector<Centre> centres;
    for (const pugi::xml_node& node : root.children()) {
        if (node.type() != pugi::node_element || localName(node) != "wpt")
            continue;
        const std::size_t line = lines.lineAt(node.offset_debug());
        const auto coordinate = [&](const char* name) {
            const pugi::xml_attribute attribute = node.attribute(name);
            if (!attribute)
                throw InputError(path, line, std::string("wpt without a ") + name + " attribute");
            const auto value = rtl::tryTextToFloat(attribute.value());
            if (!value)
                throw InputError(path, line, std::string("wpt ") + name + " '" +
                                                 rtl::utf8OrCp1252ToUtf8(attribute.value()) + "' is not a number");
            return *value;
        };
        Centre centre;
        centre.line = line;
        centre.position.Latitude = coordinate("lat");
        centre.position.Longitude = coordinate("lon");
        if (const auto fault = support::positionFault(centre.position.Latitude, centre.position.Longitude))
            throw InputError(path, line, "wpt " + *fault);
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element && localName(child) == "name")
                // A document whose bytes are not the UTF-8 it claims still
                // gives UTF-8 names.
                centre.name = rtl::utf8OrCp1252ToUtf8(rtl::trim(child.text().get()));
            if (child.type() == pugi::node_element && localName(child) == "desc")
                readDescriptionKeys(centre, child, path, lines);
            if (child.type() != pugi::node_element || localName(child) != "extensions")
                continue;
            // The centre's own values, in any namespace: <halomark:radials>8</halomark:radials>.
            for (const pugi::xml_node& value : child.children()) {
                const std::string valueName(localName(value));
                if (value.type() != pugi::node_element || !support::isCentreValueName(valueName))
                    continue;
                if (const auto fault = support::setCentreValue(centre, valueName, value.text().get()))
                    throw InputError(path, lines.lineAt(value.offset_debug()),
                                     "wpt extensions " + valueName + ": " + rtl::utf8OrCp1252ToUtf8(*fault));
            }
        }
        if (const auto fault = support::centreValuesFault(centre))
            throw InputError(path, line, "wpt " + *fault);
        centres.push_back(std::move(centre));
    }
    return centres;
}

}  // namespace formats
