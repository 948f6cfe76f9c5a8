// The link on Windows: OziExplorer's API library oziapi.dll, a 32-bit
// library, bound at run time. Its functions, and the callback it calls, use
// the stdcall convention (arguments pushed last to first, removed by the
// called function).
//
// The library is foreign code in our process: loading it and every call into
// it may leave another floating-point control word behind (Delphi's
// libraries load 0x1332). The program's own state is recorded before the
// library is loaded and put back after each of those, and the double-click
// entry runs our code under it too; otherwise a ring written after a call
// would be computed with 53-bit precision and differ in its last digits.
#include "ozi/DS04API.h"

#include <atomic>
#include <string>
#include <windows.h>

#include "rtl/floating_point_state.h"

namespace {

constexpr std::int32_t NotFound = 1;
constexpr std::int32_t NotLoaded = 1;

// Whom the library's callback hands the decoded event to; set before the
// library is told to call back, read on the library's thread.
std::atomic<ozi::MapDblClickProc> registeredProc{nullptr};

// The program's floating-point state, recorded when the binding is made;
// written before registeredProc, so that the entry that reads registeredProc
// sees it.
rtl::FloatingPointState programState;

// While the double-click entry runs: the program's state in force, the
// library's own put back on return.
class ProgramStateInForce {
public:
    ProgramStateInForce() { rtl::setFloatingPointState(programState); }

private:
    rtl::FloatingPointStateKeeper librarys_;
};

bool forceLoaderFallback = false;

}  // namespace

// The callback the library calls, with twelve 32-bit words (48 bytes):
//   word  1      address of a variable holding the address of the event name
//   words 2, 3   two 32-bit integers
//   words 4, 5   latitude, a 64-bit double, decimal degrees
//   words 6, 7   longitude, a 64-bit double, decimal degrees
//   word  8      address of a 32-bit value
//   words 9-12   four 32-bit words
// C linkage, so that the symbol carries the argument size the compiler worked
// out (_OziMapDblClickEntry@48), which the Windows build check compares with
// those twelve words.
extern "C" void __stdcall OziMapDblClickEntry(const char* const* eventName, std::int32_t value1,
                                              std::int32_t value2, double latitude,
                                              double longitude, const std::int32_t* pointedValue,
                                              std::uint32_t word9, std::uint32_t word10,
                                              std::uint32_t word11, std::uint32_t word12)
{
    const ozi::MapDblClickProc proc = registeredProc.load();
    if (proc == nullptr)
        return;
    const ProgramStateInForce state;
    ozi::MapDblClickArgs args;
    // The library is not ours: a missing name is an event of no name.
    if (eventName != nullptr && *eventName != nullptr)
        args.EventName = *eventName;
    args.Value1 = value1;
    args.Value2 = value2;
    args.Latitude = latitude;
    args.Longitude = longitude;
    args.PointedValue = pointedValue != nullptr ? *pointedValue : 0;
    args.Words = {word9, word10, word11, word12};
    proc(args);
}

namespace {

using TOziFindOzi = std::int32_t(__stdcall*)();
using TOziMapDblClickON = std::int32_t(__stdcall*)(decltype(&OziMapDblClickEntry));
// The path goes by the address of a variable that holds its address.
using TOziLoadTRKfile = std::int32_t(__stdcall*)(std::int32_t, const char* const*);
using TOziCloseApi = std::int32_t(__stdcall*)();

template <typename Function>
Function bindFunction(HMODULE library, const char* name)
{
    // Through the generic function type, to which GCC lets every function
    // type convert without a warning.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

// The folder of this program's executable, with its trailing "\\"; empty
// when it cannot be told.
std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

constexpr wchar_t LibraryName[] = L"oziapi.dll";

// The program's own directory and the system directories only: a library of
// that name in the working directory or on the PATH is never picked up.
// Windows 7 without its 2011 loader update refuses the search flag
// (ERROR_INVALID_PARAMETER); there the library is looked for by its full
// path in the program's folder alone.
HMODULE loadLibrary()
{
    if (!forceLoaderFallback) {
        HMODULE library = ::LoadLibraryExW(LibraryName, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
        if (library != nullptr || ::GetLastError() != ERROR_INVALID_PARAMETER)
            return library;
    }
    const std::wstring folder = programFolder();
    if (folder.empty())
        return nullptr;
    return ::LoadLibraryW((folder + LibraryName).c_str());
}

// A UTF-8 text as the system's wide text; empty when it is no UTF-8.
std::wstring wideOfUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), length);
    return wide;
}

// A wide text in the ANSI code page; false when the page cannot hold one of
// its characters (no character is ever replaced by a look-alike).
bool ansiOfWide(const std::wstring& wide, std::string& ansi)
{
    BOOL usedDefault = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                             static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                             &usedDefault);
    if (length <= 0 || usedDefault)
        return false;
    ansi.assign(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                          ansi.data(), length, nullptr, &usedDefault);
    return !usedDefault;
}

// The track file's path (UTF-8) as OziExplorer reads paths: in the ANSI code
// page; where that page cannot hold the path, the file's short (8.3) name,
// when the volume keeps one that it can hold. False when neither exists.
bool ansiPathOf(const std::string& utf8Path, std::string& ansi)
{
    const std::wstring wide = wideOfUtf8(utf8Path);
    if (wide.empty())
        return false;
    if (ansiOfWide(wide, ansi))
        return true;
    const DWORD length = ::GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (length == 0)
        return false;
    std::wstring shortPath(length, L'\0');
    const DWORD written = ::GetShortPathNameW(wide.c_str(), shortPath.data(), length);
    if (written == 0 || written >= length)
        return false;
    shortPath.resize(written);
    return ansiOfWide(shortPath, ansi);
}

class WindowsOziApi final : public ozi::OziApi {
public:
    WindowsOziApi()
    {
        // Recorded once, before the first foreign code runs.
        if (!programStateRecorded_) {
            programState = rtl::currentFloatingPointState();
            programStateRecorded_ = true;
        }
        const rtl::FloatingPointStateKeeper state;
        HMODULE library = loadLibrary();
        if (library == nullptr)
            return;
        findOzi_ = bindFunction<TOziFindOzi>(library, "oziFindOzi");
        mapDblClickOn_ = bindFunction<TOziMapDblClickON>(library, "oziMapDblClickON");
        loadTrkFile_ = bindFunction<TOziLoadTRKfile>(library, "oziLoadTRKfile");
        closeApi_ = bindFunction<TOziCloseApi>(library, "oziCloseApi");
        bound_ = findOzi_ && mapDblClickOn_ && loadTrkFile_ && closeApi_;
        // Without all four functions the library counts as missing. A bound
        // library is never unloaded, since its own thread may still call
        // back; the system unloads it with the program.
        if (!bound_)
            ::FreeLibrary(library);
    }

    std::int32_t oziFindOzi() override
    {
        if (!bound_)
            return NotFound;
        const rtl::FloatingPointStateKeeper state;
        return findOzi_();
    }

    void oziMapDblClickON(ozi::MapDblClickProc callback) override
    {
        if (!bound_)
            return;
        registeredProc.store(callback);
        const rtl::FloatingPointStateKeeper state;
        mapDblClickOn_(&OziMapDblClickEntry);
    }

    std::int32_t oziLoadTRKfile(std::int32_t trackNumber, const std::string& path) override
    {
        if (!bound_)
            return NotLoaded;
        std::string ansiPath;
        if (!ansiPathOf(path, ansiPath))
            return NotLoaded;
        const char* text = ansiPath.c_str();
        const rtl::FloatingPointStateKeeper state;
        return loadTrkFile_(trackNumber, &text);
    }

    void oziCloseApi() override
    {
        if (!bound_)
            return;
        const rtl::FloatingPointStateKeeper state;
        closeApi_();
    }

private:
    static inline bool programStateRecorded_ = false;
    bool bound_ = false;
    TOziFindOzi findOzi_ = nullptr;
    TOziMapDblClickON mapDblClickOn_ = nullptr;
    TOziLoadTRKfile loadTrkFile_ = nullptr;
    TOziCloseApi closeApi_ = nullptr;
};

}  // namespace

std::unique_ptr<ozi::OziApi> ozi::makePlatformOziApi() { return std::make_unique<WindowsOziApi>(); }

void ozi::test_seam::forceLoaderFallback(bool force) { ::forceLoaderFallback = force; }
