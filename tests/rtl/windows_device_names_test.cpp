// The names Windows keeps for its devices: the part before the first point,
// trailing blanks dropped, compared in any letter case; each name at its
// edge and one past it.
#include "rtl/windows_device_names.h"

#include <gtest/gtest.h>

namespace {

// name labels the test, fileName is what windowsDeviceOf receives and device is the name it must
// return.
struct DeviceNameCase {
    const char* name;
    const char* fileName;
    const char* device;  // nullptr: an ordinary name
};

// Lets gtest print a failing parameter by its name instead of its raw bytes.
void PrintTo(const DeviceNameCase& c, std::ostream* os) { *os << c.name; }

class WindowsDeviceNameTest : public testing::TestWithParam<DeviceNameCase> {};

TEST_P(WindowsDeviceNameTest, FoundByWindowsRule)
{
    const DeviceNameCase& c = GetParam();
    // The answer is compared as an optional, so an empty string returned for an ordinary name
    // would fail the null case.
    const std::optional<std::string> device = rtl::windowsDeviceOf(c.fileName);
    if (c.device == nullptr)
        EXPECT_EQ(device, std::nullopt) << c.fileName;
    else
        EXPECT_EQ(device, std::optional<std::string>(c.device)) << c.fileName;
}

// Each device appears in several spellings, and the expected name is always in capital letters
// whatever case the input uses. The result is cut before the first point and before the blanks
// that precede it. A name only counts when it fills that first part: "COM10" and "CONx.plt" are
// ordinary names, and so are names with a leading blank or with a character other than a point or
// blank right after the device's name.
const DeviceNameCase DeviceNameCases[] = {
    {"Con", "CON", "CON"},
    {"PrnInSmallLetters", "prn", "PRN"},
    {"AuxWithAnExtension", "aux.plt", "AUX"},
    {"NulWithAPointAlone", "nul.", "NUL"},
    {"NulWithABlankBeforeTheExtension", "NUL .a", "NUL"},
    {"ConWithABlankBeforeTheExtension", "CON .txt", "CON"},
    {"Com1WithABlankBeforeTheExtension", "COM1 .x", "COM1"},
    {"Lpt1WithABlankBeforeTheExtension", "LPT1 .plt", "LPT1"},
    {"ConWithBlanksAtTheEnd", "CON   ", "CON"},
    {"NulWithBlanksAndPoints", "Nul . . .plt", "NUL"},
    {"ConBeforeSeveralPoints", "con.tar.gz", "CON"},
    {"ConsoleInput", "CONIN$", "CONIN$"},
    {"ConsoleOutputWithAnExtension", "conout$.log", "CONOUT$"},
    {"ConsoleInputWithABlank", "CONIN$ .txt", "CONIN$"},
    {"Com0", "com0", "COM0"},
    {"Com9", "COM9.plt", "COM9"},
    {"Lpt0", "LPT0", "LPT0"},
    {"Lpt9", "lpt9 .gpx", "LPT9"},
    {"ComSuperscriptOne", "COM\xC2\xB9", "COM\xC2\xB9"},
    {"ComSuperscriptThree", "com\xC2\xB3.txt", "COM\xC2\xB3"},
    {"LptSuperscriptTwo", "Lpt\xC2\xB2 .x", "LPT\xC2\xB2"},
    // One past each edge: an ordinary name.
    {"Com10", "COM10", nullptr},
    {"Lpt10", "LPT10.plt", nullptr},
    {"ComSuperscriptFour", "COM\xE2\x81\xB4", nullptr},
    {"ComWithoutADigit", "COM", nullptr},
    {"ConsoleWithoutTheDollar", "CONIN", nullptr},
    {"ConsoleOutputAndMore", "CONOUT$x", nullptr},
    {"ABlankBeforeTheName", " CON", nullptr},
    {"ABlankInsideTheName", "CO N", nullptr},
    {"ALetterAfterTheName", "CONx.plt", nullptr},
    {"AHyphenAfterTheName", "NUL-2.plt", nullptr},
    {"AnUnderscoreBefore", "_NUL .a", nullptr},
    {"ThePointFirst", ".con", nullptr},
    {"ALongerWord", "Console.txt", nullptr},
    {"Empty", "", nullptr},
};

// Each case's name becomes the test's name, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rtl, WindowsDeviceNameTest, testing::ValuesIn(DeviceNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
