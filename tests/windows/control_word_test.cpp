// The binding against the stand-in library in one of its modes, as CTest
// runs this program: plain, OZIAPI_STAND_IN_CONTROL_WORD=0x027F (53-bit
// precision) and 0x1332 (Delphi's word, three exceptions unmasked; with
// OZIAPI_STAND_IN_MXCSR=0x7F80 on x86-64, doubles rounded toward zero). The
// stand-in loads its word when it is loaded and at every call. Whatever it
// does, each call through the binding leaves the program's floating-point
// state as it was, the double-click entry runs under the program's state,
// and a ring written after the calls is the ring written before them.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ozi/DS04API.h"
#include "rtl/floating_point_state.h"
#include "ring/DS04RING.h"

namespace {

// A ring where the x87 precision shows: 53-bit precision changes 10 of its
// 361 point lines.
constexpr TGeoPosition PolarCentre{89.9999L, 45.0L};
constexpr std::int32_t PolarRadius = 20003931;

std::string polarRingFile()
{
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    char path[MAX_PATH * 3];
    ::WideCharToMultiByte(CP_UTF8, 0, folder, -1, path, sizeof path, nullptr, nullptr);
    const std::string file = std::string(path) + "halomark-control-word-ring.plt";
    WriteRingTrack(PolarCentre, PolarRadius, PolarRadius, 0, 1, 5, "Range ring at 20003931m.", file,
                   [] { return rtl::LocalDateTime{2024, 5, 17, 12, 30, 15, 250}; });
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stand-in's mode from the environment this run was started with.
std::uint16_t hostileControlWord()
{
    const char* word = std::getenv("OZIAPI_STAND_IN_CONTROL_WORD");
    return word != nullptr ? static_cast<std::uint16_t>(std::strtoul(word, nullptr, 16)) : 0;
}

// The bits of an x87 control word that mean something (masks, precision,
// rounding, infinity control); bit 6 reads as 1 whatever was loaded.
std::uint16_t meaningfulBits(std::uint16_t controlWord) { return controlWord & 0x1F3F; }

rtl::FloatingPointState stateInCallback;

void recordingCallback(const ozi::MapDblClickArgs& args)
{
    stateInCallback = rtl::currentFloatingPointState();
    MapDblClick(args);
}

class ControlWordTest : public testing::Test {
protected:
    // Before anything of the stand-in has run in this process.
    static void SetUpTestSuite()
    {
        programState = new rtl::FloatingPointState(rtl::currentFloatingPointState());
        referenceRing = new std::string(polarRingFile());
    }

    static inline const rtl::FloatingPointState* programState = nullptr;
    static inline const std::string* referenceRing = nullptr;
};

TEST_F(ControlWordTest, EveryCallLeavesTheProgramsStateAndRingsAsTheyWere)
{
    ASSERT_FALSE(referenceRing->empty());
    const auto api = ozi::makePlatformOziApi();
    EXPECT_EQ(rtl::currentFloatingPointState(), *programState) << "after loading the library";
    ASSERT_EQ(api->oziFindOzi(), 0);
    EXPECT_EQ(rtl::currentFloatingPointState(), *programState) << "after oziFindOzi";
    api->oziMapDblClickON(&recordingCallback);
    EXPECT_EQ(rtl::currentFloatingPointState(), *programState) << "after oziMapDblClickON";

    // The stand-in's event sender is called directly, unguarded, as the
    // library's own thread would; inside, the entry runs under our state.
    using SendEvent = void(__stdcall*)(const char*, double, double);
    const auto sendEvent = reinterpret_cast<SendEvent>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleW(L"oziapi.dll"), "standInSendEvent")));
    ASSERT_NE(sendEvent, nullptr);
    sendEvent("map_dblclick", -33.9248, 18.4241);
    EXPECT_EQ(stateInCallback, *programState) << "inside the double-click entry";
    if (hostileControlWord() != 0) {
        EXPECT_EQ(meaningfulBits(rtl::currentFloatingPointState().x87ControlWord),
                  meaningfulBits(hostileControlWord()))
            << "the library's word is back after the entry";
    }
    rtl::setFloatingPointState(*programState);

    api->oziLoadTRKfile(50, "C:\\ring.plt");
    EXPECT_EQ(rtl::currentFloatingPointState(), *programState) << "after oziLoadTRKfile";
    api->oziCloseApi();
    EXPECT_EQ(rtl::currentFloatingPointState(), *programState) << "after oziCloseApi";

    EXPECT_EQ(polarRingFile(), *referenceRing);
    // An invalid operation in 80-bit and in double, which traps under
    // 0x1332 (invalid unmasked) and yields a NaN under the program's word.
    volatile long double zero = 0;
    volatile double zeroDouble = 0;
    EXPECT_TRUE(std::isnan(zero / zero));
    EXPECT_TRUE(std::isnan(zeroDouble / zeroDouble));
}

// What the binding protects against: called without it, the stand-in leaves
// its word behind, and under a word of 53-bit precision a ring has other
// digits. (0x1332 keeps 64-bit precision; its danger is the exceptions it
// unmasks, which the test above survives.)
TEST_F(ControlWordTest, UnguardedTheStandInsWordStaysAndChangesTheRing)
{
    const auto api = ozi::makePlatformOziApi();
    using FindOzi = std::int32_t(__stdcall*)();
    const auto findOzi = reinterpret_cast<FindOzi>(reinterpret_cast<void (*)()>(
        ::GetProcAddress(::GetModuleHandleW(L"oziapi.dll"), "oziFindOzi")));
    ASSERT_NE(findOzi, nullptr);
    findOzi();
    const rtl::FloatingPointState after = rtl::currentFloatingPointState();
    const std::string ring = polarRingFile();
    rtl::setFloatingPointState(*programState);

    if (hostileControlWord() == 0) {
        EXPECT_EQ(after, *programState);
        EXPECT_EQ(ring, *referenceRing);
    } else {
        EXPECT_EQ(meaningfulBits(after.x87ControlWord), meaningfulBits(hostileControlWord()));
        constexpr std::uint16_t PrecisionControl = 0x0300, Precision53 = 0x0200;
        if ((hostileControlWord() & PrecisionControl) == Precision53) {
            EXPECT_NE(ring, *referenceRing) << "53-bit precision should change digits of this ring";
        }
    }
}

}  // namespace
