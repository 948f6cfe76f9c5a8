// The platform's part of rtl/temporary_files.h, for temporary_files.cpp:
// a path in the form the platform removes it by, and its removal, which on
// POSIX a signal handler may call.
#pragma once

#include <string>

namespace rtl::temporary_files {

#if defined(_WIN32)
using NativePath = std::wstring;  // UTF-16, for DeleteFileW
#else
using NativePath = std::string;   // as given, for unlink
#endif

NativePath nativePath(const std::string& path);
void removeNative(const NativePath::value_type* path) noexcept;

}  // namespace rtl::temporary_files
