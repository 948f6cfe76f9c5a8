// The XML parser of the builds that have pugixml (Debian's, on Linux): the
// document parsed whole as a fragment, so that what lies outside its root
// is reported too, then walked in document order without recursion, so that
// no depth of nesting can exhaust the stack.
#include <algorithm>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "formats/xml_reading.h"

namespace formats::xml {

namespace {

// Line numbers (from 1) of byte offsets; a line ends in CR, LF or CR LF, as
// XML counts them.
class LineIndex {
public:
    explicit LineIndex(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
                ends_.push_back(i);
    }
    std::size_t lineAt(std::ptrdiff_t offset) const
    {
        const auto at = static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0));
        return static_cast<std::size_t>(std::lower_bound(ends_.begin(), ends_.end(), at) - ends_.begin()) + 1;
    }

private:
    std::vector<std::size_t> ends_;
};

// The node after `node` in document order, calling `leave` for each element
// left on the way; an empty node after the last.
template <typename Leave>
pugi::xml_node nextNode(pugi::xml_node node, const pugi::xml_node& top, Leave&& leave)
{
    if (node.type() == pugi::node_element && node.first_child())
        return node.first_child();
    for (;;) {
        if (node.type() == pugi::node_element)
            leave(node);
        if (node == top)
            return {};
        if (node.next_sibling())
            return node.next_sibling();
        node = node.parent();
    }
}

}  // namespace

std::optional<Fault> parseXml(std::string_view text, Handler& handler)
{
    const LineIndex lines(text);
    pugi::xml_document document;
    // Blank character data is kept, as XmlLite reports it: a blank between two
    // comments of a name belongs to the name. As a fragment, the text outside
    // the root is kept too, for readXml's check to find; pugixml drops it
    // from a document.
    const unsigned options =
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype | pugi::parse_fragment;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed)
        return Fault{lines.lineAt(parsed.offset), parsed.description()};

    std::vector<Attribute> attributes;
    const auto leave = [&](const pugi::xml_node&) { handler.endElement(); };
    for (pugi::xml_node node = document.first_child(); node; node = nextNode(node, document, leave)) {
        const std::size_t line = lines.lineAt(node.offset_debug());
        if (node.type() == pugi::node_doctype) {
            return Fault{line, std::string(DocumentTypeFault)};
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            handler.characters(node.value(), line);
        } else if (node.type() == pugi::node_element) {
            attributes.clear();
            for (const pugi::xml_attribute& attribute : node.attributes())
                attributes.push_back({nameOf(attribute.name()), attribute.value()});
            handler.startElement({nameOf(node.name()), line, attributes});
        }
    }
    return std::nullopt;
}

}  // namespace formats::xml
