// Letter case of the Latin-1 letters, the ones the program's own names and
// the common folder names use: A..Z and a..z, and U+00C0..U+00DE and
// U+00E0..U+00FE but for the multiplication and division signs. U+00DF and
// U+00FF have no upper case of one character; every other character keeps
// its case.
#pragma once

namespace forms {

constexpr char16_t latinUpper(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char16_t>(c - 0x20);
    return c;
}

constexpr char16_t latinLower(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<char16_t>(c + 0x20);
    return c;
}

}  // namespace forms
