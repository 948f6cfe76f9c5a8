// The XML parser under the GPX centre reader, one a platform: pugixml where
// Debian builds it (xml_reading_pugixml.cpp), the system's XmlLite on Windows
// (xml_reading_windows.cpp). Both report a document as the same events in
// document order, so that one reader (gpx_centres.cpp) makes the centres and
// both platforms give the same ones. Not part of the unit's interface.
//
// Both refuse the same faults with the same words where the GPX reader's
// tests meet them: a document type declaration, and, checked on the events
// in xml_reading.cpp for both, no root or a second one, text outside the
// root, an undeclared namespace prefix and an attribute given twice. Other
// faults are described in each parser's own words. pugixml keeps a bare "&"
// or an unknown entity as text, where XmlLite refuses the document.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace formats::xml {

// A name as written, split at its colon: "h:radius" is prefix "h", local
// name "radius"; "wpt" has no prefix. UTF-8.
struct Name {
    std::string_view prefix;
    std::string_view local;
};

// A name as written split at its colon, so that both parsers give the
// prefix of the text even where one of them cannot resolve it.
Name nameOf(std::string_view qualified) noexcept;

struct Attribute {
    Name name;
    std::string_view value;  // UTF-8, references replaced, blanks normalised as XML does
};

struct ElementStart {
    Name name;
    std::size_t line = 0;  // of its "<", from 1
    // Its attributes in the order written, namespace declarations (xmlns,
    // xmlns:p) included.
    std::span<const Attribute> attributes;
};

// What a document reports, in order. Whatever a handler throws passes
// through the parser to its caller.
class Handler {
public:
    virtual ~Handler() = default;
    virtual void startElement(const ElementStart& element) = 0;
    // Character data of the element open, in pieces: text (references
    // replaced, line ends as LF), CDATA sections and blanks alike. Comments
    // and processing instructions are not reported, so the pieces on either
    // side of one are consecutive. `line` is where the piece begins, from 1.
    virtual void characters(std::string_view text, std::size_t line) = 0;
    // The element opened last ends (an empty element ends at once).
    virtual void endElement() = 0;
};

// Why a document is not read: at `line` (from 1), `reason`.
struct Fault {
    std::size_t line = 0;
    std::string reason;
};

// The reasons both parsers give in the same words.
inline constexpr std::string_view DocumentTypeFault = "a document type declaration (<!DOCTYPE>) is not read";
inline constexpr std::string_view UndeclaredPrefixFault = "a namespace prefix that is not declared";
inline constexpr std::string_view RepeatedAttributeFault = "an attribute given twice in one element";
inline constexpr std::string_view SecondRootFault = "a second root element";
inline constexpr std::string_view TextOutsideRootFault = "text outside the root element";
inline constexpr std::string_view NoRootFault = "no root element";

// Reads `document`, UTF-8 without a byte-order mark and declared as UTF-8
// or not declared at all, and reports it to `handler` when the whole of it is
// well-formed; otherwise the first fault, with nothing reported, so that a
// fault late in a file is the one named on both platforms. The root, the
// namespace prefixes and the attributes are checked here, on the events of a
// first reading, so that no parser's leniency there (Wine's XmlLite takes
// undeclared prefixes and repeated attributes) lets a document through that
// the other refuses.
std::optional<Fault> readXml(std::string_view document, Handler& handler);

// The platform's parser (xml_reading_pugixml.cpp, xml_reading_windows.cpp):
// reads the whole of `document`, as readXml takes it, reporting each event
// to `handler`, character data outside the root element included, or stops
// at the first fault the parser itself finds.
std::optional<Fault> parseXml(std::string_view document, Handler& handler);

}  // namespace formats::xml
