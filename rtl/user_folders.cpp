// What every platform shares of the user's folders: the XDG rule.
#include "rtl/user_folders.h"

namespace rtl {

namespace {

// The folder's path without its trailing separators ("/" stays "/").
std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace

std::string xdgConfigurationFolder(const std::optional<std::string>& xdgConfigHome, const std::string& home)
{
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    if (xdgConfigHome && xdgConfigHome->starts_with('/')) {
        const std::string bare = withoutTrailingSlashes(*xdgConfigHome);
        return bare == "/" ? bare : bare + "/";
    }
    if (home.empty())
        return {};
    return withoutTrailingSlashes(home) + "/.config/";
}

}  // namespace rtl
