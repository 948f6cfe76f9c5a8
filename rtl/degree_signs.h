// The look-alikes of the degree sign that people type or paste for it: º
// (U+00BA, the masculine ordinal, beside ° on Spanish and Portuguese
// keyboards) and ˚ (U+02DA, the ring above, which macOS types with
// Option-K). A coordinate reader takes them as the degree sign, so that the
// layout decides, as it does for °, whether a degree sign may stand there.
#pragma once

#include <string>
#include <string_view>

namespace rtl {

// `utf8` with each º and ˚ as ° (U+00B0); every other byte as it is, bytes
// that are not UTF-8 included. Convert before narrowing to Windows-1252,
// which has no ˚.
std::string withDegreeSigns(std::string_view utf8);

// `cp1252` (Windows-1252) with each º (0xBA) as ° (0xB0).
std::string withDegreeSignsCp1252(std::string_view cp1252);

}  // namespace rtl
