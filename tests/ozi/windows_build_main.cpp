// Links the Windows binding of the OziExplorer link into a program, the way
// the main window uses it. Built, never run.
#include "ozi/DS04API.h"

int main()
{
    const auto api = makePlatformOziApi();
    const bool linked = api->oziFindOzi() == 0;
    if (linked)
        api->oziMapDblClickON(&MapDblClick);
    const std::int32_t loaded = api->oziLoadTRKfile(50, "C:\\Tracks\\ring.plt");
    if (linked)
        api->oziCloseApi();
    const TDblClickPosition position = LastDblClick();
    return loaded == 0 && position.DblClickLat == 0 ? 0 : 1;
}
