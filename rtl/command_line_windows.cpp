// The arguments on Windows: the wide command line, split as the C library
// splits it (CommandLineToArgvW), each argument turned into UTF-8.
#include "rtl/command_line.h"

#include <windows.h>
#include <shellapi.h>

namespace rtl {

namespace {

std::string utf8OfWide(const wchar_t* wide)
{
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string text(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    text.resize(static_cast<std::size_t>(length - 1));  // without the terminating zero
    return text;
}

}  // namespace

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(utf8OfWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

}  // namespace rtl
