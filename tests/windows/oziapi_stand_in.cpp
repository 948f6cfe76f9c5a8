// A stand-in for OziExplorer's API library, for the tests alone: the four
// functions the binding looks up, each recording its call in a log, and three
// controls for the test: the results to give, a map event to send to the
// registered callback with the library's twelve-word layout, and the log.
// Built without oziCloseApi (HALOMARK_STAND_IN_WITHOUT_CLOSE) it is the
// library that lacks a function.
//
// Hostile modes, as foreign libraries behave: OZIAPI_STAND_IN_CONTROL_WORD
// (an x87 control word in hex, such as 0x027F for 53-bit precision or 0x1332
// as Delphi's libraries load) is loaded when the library is loaded and at the
// start of every call, callbacks included; on x86-64 OZIAPI_STAND_IN_MXCSR
// (hex, such as 0x7F80: rounding toward zero) likewise. Both are left in
// force on return.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The hostile control state of the environment's modes, put in force.
void takeHostileState()
{
    if (const char* word = std::getenv("OZIAPI_STAND_IN_CONTROL_WORD")) {
        const auto controlWord = static_cast<std::uint16_t>(std::strtoul(word, nullptr, 16));
        __asm__ volatile("fldcw %0" : : "m"(controlWord));
    }
#if defined(__x86_64__)
    if (const char* value = std::getenv("OZIAPI_STAND_IN_MXCSR")) {
        const auto mxcsr = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 16));
        __asm__ volatile("ldmxcsr %0" : : "m"(mxcsr));
    }
#endif
}

using Callback = void(__stdcall*)(const char* const* eventName, std::int32_t value1, std::int32_t value2,
                                  double latitude, double longitude, const std::int32_t* pointedValue,
                                  std::uint32_t word9, std::uint32_t word10, std::uint32_t word11,
                                  std::uint32_t word12);

std::int32_t findResult = 0;
std::int32_t loadResult = 0;
Callback registered = nullptr;
std::string callLog;

// Each call one line; also appended to the file OZIAPI_STAND_IN_LOG names,
// so that a run shows what the binding did.
void record(const std::string& line)
{
    takeHostileState();
    callLog += line + "\n";
    if (const char* file = std::getenv("OZIAPI_STAND_IN_LOG"))
        if (std::FILE* out = std::fopen(file, "ab")) {
            std::fprintf(out, "%s\n", line.c_str());
            std::fclose(out);
        }
}

}  // namespace

extern "C" {

__declspec(dllexport) std::int32_t __stdcall oziFindOzi()
{
    record("oziFindOzi() = " + std::to_string(findResult));
    return findResult;
}

__declspec(dllexport) std::int32_t __stdcall oziMapDblClickON(Callback callback)
{
    registered = callback;
    record(std::string("oziMapDblClickON(") + (callback != nullptr ? "callback" : "null") + ")");
    // For the window tests: OZIAPI_STAND_IN_DOUBLE_CLICK="latitude longitude"
    // (decimal degrees) is a double-click on the map right after registering.
    if (const char* position = std::getenv("OZIAPI_STAND_IN_DOUBLE_CLICK"); position != nullptr && callback) {
        double latitude = 0, longitude = 0;
        if (std::sscanf(position, "%lf %lf", &latitude, &longitude) == 2) {
            const char* eventName = "map_dblclick";
            static const std::int32_t pointed = 77;
            record("double-click at " + std::string(position));
            callback(&eventName, 11, 22, latitude, longitude, &pointed, 9, 10, 11, 12);
        }
    }
    return 0;
}

// Logs the path's bytes as received, and whether the file they name (read in
// the ANSI code page, as OziExplorer reads them) exists.
__declspec(dllexport) std::int32_t __stdcall oziLoadTRKfile(std::int32_t trackNumber, const char* const* path)
{
    const char* bytes = path && *path ? *path : "";
    const bool found = ::GetFileAttributesA(bytes) != INVALID_FILE_ATTRIBUTES;
    record("oziLoadTRKfile(" + std::to_string(trackNumber) + ", \"" + bytes + "\") = " +
           std::to_string(loadResult) + (found ? ", file found" : ", no such file"));
    return loadResult;
}

#if !defined(HALOMARK_STAND_IN_WITHOUT_CLOSE)
__declspec(dllexport) std::int32_t __stdcall oziCloseApi()
{
    record("oziCloseApi()");
    return 0;
}
#endif

__declspec(dllexport) void __stdcall standInSetResults(std::int32_t find, std::int32_t load)
{
    findResult = find;
    loadResult = load;
}

// Calls the registered callback as the library does: the event name by the
// address of a variable holding its address, two integers, the two doubles,
// the address of a 32-bit value, four words.
__declspec(dllexport) void __stdcall standInSendEvent(const char* eventName, double latitude, double longitude)
{
    static const std::int32_t pointed = 77;
    takeHostileState();
    if (registered != nullptr)
        registered(&eventName, 11, 22, latitude, longitude, &pointed, 9, 10, 11, 12);
}

__declspec(dllexport) const char* __stdcall standInLog() { return callLog.c_str(); }

}  // extern "C"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        takeHostileState();
    return TRUE;
}
