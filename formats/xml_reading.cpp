// What both XML parsers share: the document read twice, first for its
// faults (the parser's own, then those checked here: the root, the text
// outside it, the namespace prefixes and the attributes), then for the
// handler.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "formats/xml_reading.h"

namespace formats::xml {

namespace {

constexpr std::string_view NamespaceDeclaration = "xmlns";
constexpr std::string_view XmlPrefix = "xml";  // declared in every document

// Checks that the document has one root element and no text outside it,
// every element's prefix, and its attributes' prefixes, against the namespace
// declarations in scope, and that no attribute is given twice; stops at the
// first fault.
class DocumentCheck final : public Handler {
public:
    struct Stop {};

    void startElement(const ElementStart& element) override
    {
        if (scopes_.empty() && std::exchange(rooted_, true))
            stop(element.line, SecondRootFault);
        scopes_.push_back(declared_.size());
        for (const Attribute& attribute : element.attributes)
            if (attribute.name.prefix == NamespaceDeclaration)
                declared_.emplace_back(attribute.name.local);
        if (!isDeclared(element.name.prefix))
            stop(element.line, UndeclaredPrefixFault);
        for (auto attribute = element.attributes.begin(); attribute != element.attributes.end(); ++attribute) {
            const Name& name = attribute->name;
            if (name.prefix != NamespaceDeclaration && !isDeclared(name.prefix))
                stop(element.line, UndeclaredPrefixFault);
            if (std::any_of(element.attributes.begin(), attribute, [&](const Attribute& before) {
                    return before.name.prefix == name.prefix && before.name.local == name.local;
                }))
                stop(element.line, RepeatedAttributeFault);
        }
    }
    void characters(std::string_view text, std::size_t line) override
    {
        if (scopes_.empty() && text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            stop(line, TextOutsideRootFault);
    }
    void endElement() override
    {
        declared_.resize(scopes_.back());
        scopes_.pop_back();
    }

    // The fault found, or at the end of the document none but a missing root.
    std::optional<Fault> fault() const
    {
        if (!fault_ && !rooted_)
            return Fault{1, std::string(NoRootFault)};
        return fault_;
    }

private:
    bool isDeclared(std::string_view prefix) const
    {
        return prefix.empty() || prefix == XmlPrefix ||
               std::find(declared_.begin(), declared_.end(), prefix) != declared_.end();
    }
    [[noreturn]] void stop(std::size_t line, std::string_view reason)
    {
        fault_ = Fault{line, std::string(reason)};
        throw Stop{};
    }

    std::vector<std::string> declared_;  // the prefixes in scope, innermost last
    std::vector<std::size_t> scopes_;    // where each open element's own declarations begin
    std::optional<Fault> fault_;
    bool rooted_ = false;  // the root element has begun
};

}  // namespace

Name nameOf(std::string_view qualified) noexcept
{
    const std::size_t colon = qualified.find(':');
    if (colon == std::string_view::npos)
        return {{}, qualified};
    return {qualified.substr(0, colon), qualified.substr(colon + 1)};
}

std::optional<Fault> readXml(std::string_view document, Handler& handler)
{
    DocumentCheck check;
    try {
        if (std::optional<Fault> fault = parseXml(document, check))
            return fault;
    } catch (const DocumentCheck::Stop&) {
    }
    if (std::optional<Fault> fault = check.fault())
        return fault;
    return parseXml(document, handler);
}

}  // namespace formats::xml
