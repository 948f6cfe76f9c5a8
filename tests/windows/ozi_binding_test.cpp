// The Windows binding of the OziExplorer link driven against the stand-in
// library beside this executable (oziapi.dll in the same folder). Built twice:
// beside the complete stand-in, and beside one without oziCloseApi
// (HALOMARK_STAND_IN_WITHOUT_CLOSE), which must read as no OziExplorer.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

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
// the library once, in order, with its arguments; the path (UTF-8 in the
// program) in the ANSI code page, Windows-1252 here.
TEST_F(BindingTest, EveryCallReachesTheLibraryWithItsArguments)
{
    ASSERT_EQ(::GetACP(), 1252u) << "the cases are written for Windows-1252";
    const std::string before = log();
    setResults(0, 0);
    ASSERT_EQ(api->oziFindOzi(), 0);
    api->oziMapDblClickON(&MapDblClick);
    EXPECT_EQ(api->oziLoadTRKfile(50, "C:\\Tracks\\Ring \xC2\xB0" "1.plt"), 0);
    api->oziCloseApi();
    EXPECT_EQ(std::string(log()).substr(before.size()),
              "oziFindOzi() = 0\n"
              "oziMapDblClickON(callback)\n"
              "oziLoadTRKfile(50, \"C:\\Tracks\\Ring \xB0" "1.plt\") = 0, no such file\n"
              "oziCloseApi()\n");
}

// A track file in a folder of the given name (UTF-8) under the temporary
// folder, made through the wide file functions; its path in UTF-8.
std::string trackFileIn(const std::string& folderName)
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    wchar_t name[MAX_PATH];
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, folderName.c_str(), -1, name, MAX_PATH);
    EXPECT_GT(length, 0);
    const std::wstring folder = std::wstring(temp) + name;
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring file = folder + L"\\Range ring.plt";
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(handle, INVALID_HANDLE_VALUE);
    ::CloseHandle(handle);
    char utf8[MAX_PATH * 3];
    ::WideCharToMultiByte(CP_UTF8, 0, file.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

struct PathCase {
    const char* name;
    const char* folder;     // UTF-8
    const char* received;   // the folder as the library must receive it; null: its short name
};

class BindingPathTest : public BindingTest, public testing::WithParamInterface<PathCase> {};

// The library reads the path in the ANSI code page and finds the file: the
// path in that page where it can hold it, else the file's short name.
TEST_P(BindingPathTest, TheLibraryGetsAPathInTheAnsiCodePageThatNamesTheFile)
{
    ASSERT_EQ(::GetACP(), 1252u) << "the cases are written for Windows-1252";
    const std::string path = trackFileIn(GetParam().folder);
    setResults(0, 0);
    const std::string before = log();
    EXPECT_EQ(api->oziLoadTRKfile(50, path), 0);
    const std::string line = std::string(log()).substr(before.size());
    EXPECT_TRUE(line.ends_with(") = 0, file found\n")) << line;
    if (GetParam().received != nullptr) {
        EXPECT_NE(line.find(std::string("\\") + GetParam().received + "\\Range ring.plt\""), std::string::npos)
            << line;
    } else {
        // The short name: nothing but ASCII, and no long name in it.
        for (const unsigned char c : line)
            EXPECT_LT(c, 0x80) << line;
        EXPECT_EQ(line.find("Range ring.plt"), std::string::npos) << line;
    }
}

const PathCase PathCases[] = {
    {"Plain", "Tracks", "Tracks"},
    {"InWindows1252", "Z\xC3\xBCrich", "Z\xFCrich"},
    {"OutsideWindows1252", "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Windows, BindingPathTest, testing::ValuesIn(PathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the code page cannot hold the path and there is no short name (the
// file does not exist, or the volume keeps none), the library is not called.
TEST_F(BindingTest, APathWithoutAnAnsiFormIsNotHandedOver)
{
    setResults(0, 0);
    const std::string before = log();
    EXPECT_NE(api->oziLoadTRKfile(50, "C:\\\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0\\none.plt"), 0);
    EXPECT_NE(api->oziLoadTRKfile(50, "C:\\not UTF-8 \xB0.plt"), 0);
    EXPECT_EQ(std::string(log()), before);
}

// Run in a process of its own (see CMakeLists.txt): as on a Windows 7 that
// refuses the search flag, the library is loaded by the full path of the
// program's folder.
TEST(LoaderFallbackTest, LoadsTheLibraryBesideTheProgramByItsFullPath)
{
    ASSERT_EQ(::GetModuleHandleW(L"oziapi.dll"), nullptr) << "the library is loaded already";
    ozi::test_seam::forceLoaderFallback(true);
    const auto api = ozi::makePlatformOziApi();
    ozi::test_seam::forceLoaderFallback(false);
    const HMODULE library = ::GetModuleHandleW(L"oziapi.dll");
    ASSERT_NE(library, nullptr);
    wchar_t program[MAX_PATH], loaded[MAX_PATH];
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    ::GetModuleFileNameW(library, loaded, MAX_PATH);
    std::wstring expected = program;
    expected = expected.substr(0, expected.find_last_of(L'\\') + 1) + L"oziapi.dll";
    EXPECT_EQ(_wcsicmp(loaded, expected.c_str()), 0);
    const auto setResults = standIn<SetResults>("standInSetResults");
    ASSERT_NE(setResults, nullptr);
    setResults(0, 0);
    EXPECT_EQ(api->oziFindOzi(), 0);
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
