/*
 * Two paths name one file when the first resolves and both identities match.
 */
#include "rtl/file_identity.h"

namespace rtl {

bool sameFile(const std::string& first, const std::string& second)
{
    const std::optional<FileIdentity> one = fileIdentity(first);
    return one && one == fileIdentity(second);
}

}  // namespace rtl
