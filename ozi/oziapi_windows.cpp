// The link on Windows: OziExplorer's API library oziapi.dll, a 32-bit
// library, bound at run time. Its functions, and the callback it calls, use
// the stdcall convention (arguments pushed last to first, removed by the
// called function).
#include "ozi/DS04API.h"

#include <atomic>
#include <windows.h>

namespace {

constexpr std::int32_t NotFound = 1;
constexpr std::int32_t NotLoaded = 1;

// Whom the library's callback hands the decoded event to; set before the
// library is told to call back, read on the library's thread.
std::atomic<ozi::MapDblClickProc> registeredProc{nullptr};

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

class WindowsOziApi final : public ozi::OziApi {
public:
    WindowsOziApi()
    {
        // The program's own directory and the system directories only: a
        // library of that name in the working directory or on the PATH is
        // never picked up.
        HMODULE library = ::LoadLibraryExW(L"oziapi.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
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

    std::int32_t oziFindOzi() override { return bound_ ? findOzi_() : NotFound; }

    void oziMapDblClickON(ozi::MapDblClickProc callback) override
    {
        if (!bound_)
            return;
        registeredProc.store(callback);
        mapDblClickOn_(&OziMapDblClickEntry);
    }

    std::int32_t oziLoadTRKfile(std::int32_t trackNumber, const std::string& path) override
    {
        if (!bound_)
            return NotLoaded;
        const char* text = path.c_str();
        return loadTrkFile_(trackNumber, &text);
    }

    void oziCloseApi() override
    {
        if (bound_)
            closeApi_();
    }

private:
    bool bound_ = false;
    TOziFindOzi findOzi_ = nullptr;
    TOziMapDblClickON mapDblClickOn_ = nullptr;
    TOziLoadTRKfile loadTrkFile_ = nullptr;
    TOziCloseApi closeApi_ = nullptr;
};

}  // namespace

std::unique_ptr<ozi::OziApi> ozi::makePlatformOziApi() { return std::make_unique<WindowsOziApi>(); }
