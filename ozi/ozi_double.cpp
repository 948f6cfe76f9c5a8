/*
 * Records each API call's name in order and answers oziFindOzi and oziLoadTRKfile from the found
 * flag and the set load result. doubleClick builds a "map_dblclick" event and passes it to
 * deliver, which calls whatever callback oziMapDblClickON last stored.
 */
#include "ozi/ozi_double.h"

namespace ozi {

namespace {
constexpr std::int32_t Found = 0;
constexpr std::int32_t NotFound = 1;
}  // namespace

bool OziApiDouble::deliver(const ozi::MapDblClickArgs& args) const
{
    // Nothing registered yet, or a null callback registered: the event is dropped and the caller
    // learns it.
    if (callback_ == nullptr)
        return false;
    callback_(args);
    return true;
}

bool OziApiDouble::doubleClick(double latitude, double longitude) const
{
    // The other fields keep their zero defaults.
    ozi::MapDblClickArgs args;
    args.EventName = ozi::MapDblClickEventName;
    args.Latitude = latitude;
    args.Longitude = longitude;
    return deliver(args);
}

std::int32_t OziApiDouble::oziFindOzi()
{
    calls_.emplace_back("oziFindOzi");
    return found_ ? Found : NotFound;
}

void OziApiDouble::oziMapDblClickON(ozi::MapDblClickProc callback)
{
    calls_.emplace_back("oziMapDblClickON");
    callback_ = callback;
}

std::int32_t OziApiDouble::oziLoadTRKfile(std::int32_t trackNumber, const std::string& path)
{
    calls_.emplace_back("oziLoadTRKfile");
    loadCalls_.push_back({trackNumber, path});
    return loadResult_;
}

void OziApiDouble::oziCloseApi() { calls_.emplace_back("oziCloseApi"); }

}  // namespace ozi
