// Small text helpers. Texts inside the program are single-byte Windows-1252
// strings (the degree sign is the one byte 0xB0); the terminal and the
// window toolkit speak UTF-8 and convert at their edge.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// Without the characters of code 0 to 32 at either end.
std::string trim(std::string_view text);

// Windows-1252 to UTF-8. The five codes that 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value.
std::string cp1252ToUtf8(std::string_view text);

// Whether `text` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(std::string_view text) noexcept;

// A text of unknown code page as UTF-8: unchanged when it is well-formed
// UTF-8, otherwise read as Windows-1252. The settings file's texts and the
// CSV centre files are read by this rule.
std::string utf8OrCp1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252; a character 1252 cannot hold, or a malformed
// sequence, becomes "?".
std::string utf8ToCp1252(std::string_view text);

// UTF-8 to UTF-16, as the wide Windows API takes paths; a malformed byte
// becomes U+FFFD. UTF-16 to UTF-8; a surrogate without its partner becomes
// U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

// The first `count` bytes of a UTF-8 text, cut back so that no character is
// split (stored strings of limited capacity use this).
std::string utf8Prefix(std::string_view text, std::size_t count);

}  // namespace rtl
