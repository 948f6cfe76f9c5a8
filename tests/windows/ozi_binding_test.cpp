// The Windows binding of the OziExplorer link driven against the stand-in
// library beside this executable (oziapi.dll in the same folder). Built twice:
// beside the complete stand-in, and beside one without oziCloseApi
// (HALOMARK_STAND_IN_WITHOUT_CLOSE), which must read as no OziExplorer.
#include <gtest/gtest.h>
#include <windows.h>

#include "ozi/DS04API.h"

namespace {

template <typename Function>
Function standIn(const char* name)
{
    const HMODULE library = ::GetModuleHandleW(L"oziapi.dll");
    if (library == nullptr)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

using SetResults = void(__stdcall*)(std::int32_t, std::int32_t);
using SendEvent = void(__stdcall*)(const char*, double, double);
using Log = const char*(__stdcall*)();

#if !defined(HALOMARK_STAND_IN_WITHOUT_CLOSE)

class BindingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ozi::test_seam::resetLastDblClick();
        api = ozi::makePlatformOziApi();
        setResults = standIn<SetResults>("standInSetResults");
        sendEvent = standIn<SendEvent>("standInSendEvent");
        log = standIn<Log>("standInLog");
        ASSERT_TRUE(setResults && sendEvent && log) << "the stand-in library was not loaded";
    }

    std::unique_ptr<ozi::OziApi> api;
    SetResults setResults = nullptr;
    SendEvent sendEvent = nullptr;
    Log log = nullptr;
};

// The whole conversation of a run that finds OziExplorer: every call reaches
// the library once, in order, with its arguments; the path's bytes unchanged.
TEST_F(BindingTest, EveryCallReachesTheLibraryWithItsArguments)
{
    const std::string before = log();
    setResults(0, 0);
    ASSERT_EQ(api->oziFindOzi(), 0);
    api->oziMapDblClickON(&MapDblClick);
    EXPECT_EQ(api->oziLoadTRKfile(50, "C:\\Tracks\\Ring \xB0" "1.plt"), 0);
    api->oziCloseApi();
    EXPECT_EQ(std::string(log()).substr(before.size()),
              "oziFindOzi() = 0\n"
              "oziMapDblClickON(callback)\n"
              "oziLoadTRKfile(50, \"C:\\Tracks\\Ring \xB0" "1.plt\") = 0\n"
              "oziCloseApi()\n");
}

struct ResultCase {
    const char* name;
    std::int32_t find;
    std::int32_t load;
};

class BindingResultTest : public BindingTest, public testing::WithParamInterface<ResultCase> {};

TEST_P(BindingResultTest, TheLibrarysResultsPassUnchanged)
{
    setResults(GetParam().find, GetParam().load);
    EXPECT_EQ(api->oziFindOzi(), GetParam().find);
    EXPECT_EQ(api->oziLoadTRKfile(50, "ring.plt"), GetParam().load);
}

const ResultCase ResultCases[] = {
    {"FoundAndLoaded", 0, 0},
    {"NotFoundButLoaded", 1, 0},
    {"FoundNotLoaded", 0, -1},
    {"OtherNonZeroValues", 7, 3},
};

INSTANTIATE_TEST_SUITE_P(Windows, BindingResultTest, testing::ValuesIn(ResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EventCase {
    const char* name;
    const char* eventName;
    bool captured;
};

class BindingEventTest : public BindingTest, public testing::WithParamInterface<EventCase> {};

// Through the twelve-word entry: the position of a "map_dblclick" event is
// captured, any other name leaves the last capture as it was.
TEST_P(BindingEventTest, OnlyTheExactEventNameIsCaptured)
{
    setResults(0, 0);
    ASSERT_EQ(api->oziFindOzi(), 0);
    api->oziMapDblClickON(&MapDblClick);
    sendEvent("map_dblclick", 1.5, 2.25);
    sendEvent(GetParam().eventName, -33.875, 151.2109375);
    const ozi::DblClickPosition position = ozi::lastDblClick();
    EXPECT_EQ(position.DblClickLat, GetParam().captured ? -33.875 : 1.5);
    EXPECT_EQ(position.DblClickLon, GetParam().captured ? 151.2109375 : 2.25);
}

const EventCase EventCases[] = {
    {"Exact", "map_dblclick", true},
    {"OtherCase", "MAP_DBLCLICK", false},
    {"Appended", "map_dblclick2", false},
    {"Empty", "", false},
};

INSTANTIATE_TEST_SUITE_P(Windows, BindingEventTest, testing::ValuesIn(EventCases),
                         [](const auto& info) { return std::string(info.param.name); });

#else

// A library without all four functions counts as missing: nothing is found,
// nothing loads, and it is unloaded again.
TEST(IncompleteLibraryTest, ReadsAsNoOziExplorer)
{
    const auto api = ozi::makePlatformOziApi();
    EXPECT_NE(api->oziFindOzi(), 0);
    api->oziMapDblClickON(&MapDblClick);
    EXPECT_NE(api->oziLoadTRKfile(50, "ring.plt"), 0);
    api->oziCloseApi();
    EXPECT_EQ(::GetModuleHandleW(L"oziapi.dll"), nullptr);
}

#endif

}  // namespace
