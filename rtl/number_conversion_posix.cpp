// The canonical text to 80-bit number on POSIX: strtold_l in the C locale.
#include "rtl/number_conversion.h"

#include <cstdlib>
#include <locale.h>

namespace rtl {

namespace {

// strtold honours LC_NUMERIC, which the desktop program takes from the
// user's environment; the conversion must read "." whatever that says.
locale_t cLocale()
{
    static const locale_t locale = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

Extended canonicalTextToFloat(const std::string& canonical)
{
    return ::strtold_l(canonical.c_str(), nullptr, cLocale());
}

}  // namespace rtl
