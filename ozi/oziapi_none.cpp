// The link on platforms without OziExplorer's API library: OziExplorer is
// never found and no track file is ever loaded.
#include "ozi/DS04API.h"

namespace {

constexpr std::int32_t NotFound = 1;
constexpr std::int32_t NotLoaded = 1;

class NoOziApi final : public ozi::OziApi {
public:
    std::int32_t oziFindOzi() override { return NotFound; }
    void oziMapDblClickON(ozi::MapDblClickProc) override {}
    std::int32_t oziLoadTRKfile(std::int32_t, const std::string&) override { return NotLoaded; }
    void oziCloseApi() override {}
};

}  // namespace

std::unique_ptr<ozi::OziApi> ozi::makePlatformOziApi() { return std::make_unique<NoOziApi>(); }
