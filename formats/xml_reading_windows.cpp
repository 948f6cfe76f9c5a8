// The XML parser of the Windows builds: the system's XmlLite (xmllite.dll,
// part of Windows since Vista and XP SP3), a streaming reader. XmlLite
// speaks UTF-16; its texts are UTF-8 by the time they are reported.
#include <windows.h>

#include <objidl.h>
#include <xmllite.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "formats/xml_reading.h"
#include "rtl/text.h"

namespace formats::xml {

namespace {

// The document as the sequential stream XmlLite reads. It lives on the
// stack of readXml, which outlives every reader it is handed to, so its
// reference count does not decide its life.
class TextStream final : public ISequentialStream {
public:
    explicit TextStream(std::string_view text) : text_(text) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(ISequentialStream))) {
            *object = static_cast<ISequentialStream*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }

    HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* done) override
    {
        const std::size_t count = std::min<std::size_t>(size, text_.size() - at_);
        std::memcpy(buffer, text_.data() + at_, count);
        at_ += count;
        if (done != nullptr)
            *done = static_cast<ULONG>(count);
        return count < size ? S_FALSE : S_OK;
    }
    HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    ULONG references_ = 1;
};

// One reader, released when it goes.
class Reader {
public:
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader()
    {
        if (reader_ != nullptr)
            reader_->Release();
    }
    IXmlReader** address() { return &reader_; }
    IXmlReader* operator->() const { return reader_; }

private:
    IXmlReader* reader_ = nullptr;
};

std::string utf8(const WCHAR* text, UINT length)
{
    return rtl::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

// The words of an XmlLite fault: the shared ones where the other parser
// meets the same fault, else XmlLite's code.
std::string faultText(HRESULT code)
{
    switch (static_cast<unsigned long>(code)) {
    case WC_E_DTDPROHIBITED:
        return std::string(DocumentTypeFault);
    case NC_E_UNDECLAREDPREFIX:
        return std::string(UndeclaredPrefixFault);
    case WC_E_UNIQUEATTRIBUTE:
        return std::string(RepeatedAttributeFault);
    case WC_E_ELEMENTMATCH:
        return "an end tag that does not match its start tag";
    case MX_E_INPUTEND:
        return "the document ends too early";
    case WC_E_XMLCHARACTER:
    case MX_E_ENCODING:
        return "a character that XML does not take";
    default:
        break;
    }
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "XmlLite error 0x%08lX", static_cast<unsigned long>(code));
    return text.data();
}

std::size_t lineOf(IXmlReader* reader)
{
    UINT line = 0;
    if (FAILED(reader->GetLineNumber(&line)))
        return 0;
    return line;
}

// Whether this XmlLite gives a text node the line where it ends rather than
// the one where it begins (Wine's does), found once on a text of three lines.
bool textLinesAtTheEnd()
{
    static const bool atTheEnd = [] {
        TextStream stream("<a>x\n\ny</a>");
        Reader reader;
        if (FAILED(CreateXmlReader(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.address()), nullptr)) ||
            FAILED(reader->SetInput(&stream)))
            return false;
        XmlNodeType type = XmlNodeType_None;
        while (reader->Read(&type) == S_OK)
            if (type == XmlNodeType_Text)
                return lineOf(reader.operator->()) == 3;
        return false;
    }();
    return atTheEnd;
}

}  // namespace

std::optional<Fault> parseXml(std::string_view document, Handler& handler)
{
    TextStream stream(document);
    Reader reader;
    if (const HRESULT made = CreateXmlReader(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.address()), nullptr);
        FAILED(made))
        return Fault{0, "XmlLite cannot start: " + faultText(made)};
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    if (const HRESULT set = reader->SetInput(&stream); FAILED(set))
        return Fault{0, faultText(set)};

    std::vector<std::string> texts;  // the attributes' names and values, two an attribute
    std::vector<Attribute> attributes;
    XmlNodeType type = XmlNodeType_None;
    for (;;) {
        const HRESULT read = reader->Read(&type);
        if (read == S_FALSE)
            return std::nullopt;
        if (FAILED(read))
            return Fault{lineOf(reader.operator->()), faultText(read)};
        const std::size_t line = lineOf(reader.operator->());
        const WCHAR* text = nullptr;
        UINT length = 0;
        switch (type) {
        case XmlNodeType_Element: {
            const bool empty = reader->IsEmptyElement() != FALSE;
            reader->GetQualifiedName(&text, &length);
            const std::string name = utf8(text, length);
            texts.clear();
            for (HRESULT at = reader->MoveToFirstAttribute(); at == S_OK; at = reader->MoveToNextAttribute()) {
                reader->GetQualifiedName(&text, &length);
                texts.push_back(utf8(text, length));
                reader->GetValue(&text, &length);
                texts.push_back(utf8(text, length));
            }
            reader->MoveToElement();
            attributes.clear();
            for (std::size_t i = 0; i < texts.size(); i += 2)
                attributes.push_back({nameOf(texts[i]), texts[i + 1]});
            handler.startElement({nameOf(name), line, attributes});
            if (empty)
                handler.endElement();
            break;
        }
        case XmlNodeType_EndElement:
            handler.endElement();
            break;
        case XmlNodeType_Text:
        case XmlNodeType_CDATA:
        case XmlNodeType_Whitespace: {
            reader->GetValue(&text, &length);
            const std::string value = utf8(text, length);
            const auto breaks = static_cast<std::size_t>(std::count(value.begin(), value.end(), '\n'));
            handler.characters(value, textLinesAtTheEnd() && line > breaks ? line - breaks : line);
            break;
        }
        default:
            break;
        }
    }
}

}  // namespace formats::xml
