// The binding of this platform, which has no OziExplorer: found never, loaded
// never, and the other two calls harmless.
#include <gtest/gtest.h>

#include "ozi/DS04API.h"

namespace {

TEST(PlatformOziApi, NeverFindsOziExplorerAndNeverLoads)
{
    ozi::test_seam::resetLastDblClick();
    const auto api = ozi::makePlatformOziApi();
    ASSERT_NE(api, nullptr);
    EXPECT_NE(api->oziFindOzi(), 0);
    api->oziMapDblClickON(&MapDblClick);
    EXPECT_NE(api->oziLoadTRKfile(50, "ring.plt"), 0);
    api->oziCloseApi();
    EXPECT_EQ(ozi::lastDblClick().DblClickLat, 0);
    EXPECT_EQ(ozi::lastDblClick().DblClickLon, 0);
}

}  // namespace
