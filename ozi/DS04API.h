// Unit DS04API: the link to a running OziExplorer through its API library,
// behind one small interface, and the map double-click callback with the
// position it captures.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ozi {

// What the library delivers for one map event, decoded from its twelve
// 32-bit argument words.
struct MapDblClickArgs {
    std::string EventName;             // compared with "map_dblclick"
    std::int32_t Value1 = 0;           // nothing reads it
    std::int32_t Value2 = 0;           // nothing reads it
    double Latitude = 0;               // decimal degrees
    double Longitude = 0;              // decimal degrees
    std::int32_t PointedValue = 0;     // the value behind word 8; nothing reads it
    std::array<std::uint32_t, 4> Words{};  // words 9 to 12; nothing reads it
};

inline constexpr std::string_view MapDblClickEventName = "map_dblclick";

}  // namespace ozi

// The callback the library calls; stores the position of a "map_dblclick"
// event (exact, case-sensitive) and ignores every other event. May be called
// from any thread, and never waits for a reader. The values other than the
// position are not kept: nothing reads them.
void MapDblClick(const ozi::MapDblClickArgs& args);

namespace ozi {

using MapDblClickProc = void (*)(const MapDblClickArgs&);

// The last captured double-click, both values from the same event; 0 and 0
// until the first one. Safe to call while MapDblClick runs on another thread.
struct DblClickPosition {
    double DblClickLat = 0;
    double DblClickLon = 0;
};
DblClickPosition lastDblClick();

// The four operations of the API library.
class OziApi {
public:
    virtual ~OziApi() = default;
    virtual std::int32_t oziFindOzi() = 0;  // 0: a running OziExplorer was found
    virtual void oziMapDblClickON(MapDblClickProc callback) = 0;
    // 0: loaded. `path` is the track file's full path in UTF-8. On Windows
    // the library reads it in the ANSI code page: it gets the path in that
    // page, or the file's short (8.3) name where the page cannot hold the
    // path; where neither exists the library is not called and the file is
    // not loaded.
    virtual std::int32_t oziLoadTRKfile(std::int32_t trackNumber, const std::string& path) = 0;
    virtual void oziCloseApi() = 0;
};

// The binding of this platform: the real library on Windows, where a library
// or function that cannot be bound reads as "no OziExplorer found"; elsewhere
// a link that never finds OziExplorer and never loads.
std::unique_ptr<OziApi> makePlatformOziApi();

}  // namespace ozi

// Test seam: forgets the captured double-click, as at program start.
namespace ozi::test_seam {
void resetLastDblClick();
// Windows binding only: the bindings made from now on load the library as on
// a Windows 7 that refuses the search flag, by the full path of the
// program's own folder.
void forceLoaderFallback(bool force);
}  // namespace ozi::test_seam
