// The texts of the settings file (the directory and the track file name) in
// the file's own code page. The Windows program writes them in Windows-1252;
// where the platform's names are UTF-8, a name that Windows-1252 cannot hold
// is written in UTF-8 instead, and read back as such.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace settings {

// The UTF-8 text of a field's meaningful bytes `stored`: up to its first NUL
// (as an edit control shows it); taken as UTF-8 when that is valid UTF-8
// holding a byte above 127, otherwise as Windows-1252.
std::string decodeText(std::string_view stored);

// The bytes that store the UTF-8 text `value` in a field of `capacity` bytes
// (1..255): Windows-1252 when it holds every character, one byte each, else
// UTF-8; cut to `capacity` bytes without splitting a character.
std::string encodeText(std::string_view value, std::size_t capacity);

// A field's text as decodeText gives it.
template <std::size_t Capacity>
std::string readText(const TShortString<Capacity>& field)
{
    return decodeText(readShortString(field));
}

// Stores the UTF-8 text `value` as encodeText codes it. A value that reads
// the same as the field already does leaves the field as it is, so that a
// file closed unchanged keeps every byte.
template <std::size_t Capacity>
void storeText(TShortString<Capacity>& field, std::string_view value)
{
    if (readText(field) == value)
        return;
    storeShortString(field, encodeText(value, Capacity));
}

}  // namespace settings
