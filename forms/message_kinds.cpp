/*
 * Maps each message kind to its title, icon and buttons, and derives the error report's title from
 * the executable's file name.
 */
#include "forms/message_kinds.h"

#include "forms/latin_case.h"
#include "rtl/text.h"

namespace forms {

namespace {

constexpr std::string_view WarningTitle = "Warning";
constexpr std::string_view ErrorTitle = "Error";
constexpr std::string_view InformationTitle = "Information";

}  // namespace

MessageLook messageLook(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return {WarningTitle, MessageIcon::Warning, MessageButtons::Ok};
    case MessageKind::Error: return {ErrorTitle, MessageIcon::Error, MessageButtons::Ok};
    case MessageKind::Information: return {InformationTitle, MessageIcon::Information, MessageButtons::Ok};
    case MessageKind::Confirmation: return {WarningTitle, MessageIcon::Warning, MessageButtons::YesNo};
    }
    // Reached only for a value outside the four named kinds, which then looks like an Error box.
    return {ErrorTitle, MessageIcon::Error, MessageButtons::Ok};
}

std::string errorReportTitle(std::string_view fileName)
{
    // With no full stop, find gives npos and substr keeps the whole name. Casing works one UTF-16
    // unit at a time, so "HALOMARK.EXE" gives "Halomark".
    std::u16string name = rtl::utf8ToUtf16(fileName.substr(0, fileName.find('.')));
    for (std::size_t i = 0; i < name.size(); ++i)
        name[i] = i == 0 ? latinUpper(name[i]) : latinLower(name[i]);
    return rtl::utf16ToUtf8(name);
}

}  // namespace forms
