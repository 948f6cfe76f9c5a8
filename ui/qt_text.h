// Texts at the toolkit's edge. Inside the program, texts are Windows-1252
// (the degree sign is the one byte 0xB0) while paths and file names are
// UTF-8; the toolkit speaks UTF-16.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "rtl/text.h"

namespace ui {

inline QString fromCp1252(std::string_view text)
{
    return QString::fromStdString(rtl::cp1252ToUtf8(text));
}

inline std::string toCp1252(const QString& text)
{
    return rtl::utf8ToCp1252(text.toStdString());
}

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toUtf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace ui
