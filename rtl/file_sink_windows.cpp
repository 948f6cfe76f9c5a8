// Standard output on Windows: WriteFile on the process's output handle, so
// that no C library translates LF into CR LF.
#include "rtl/file_sink.h"

#include <algorithm>
#include <windows.h>

#include "rtl/errors.h"

namespace rtl {

void writeStandardOutput(std::string_view bytes)
{
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (output == INVALID_HANDLE_VALUE || output == nullptr)
        raiseWindowsIoError(ERROR_INVALID_HANDLE, std::string(StandardOutputName));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(output, bytes.data() + done, wanted, &written, nullptr))
            raiseWindowsIoError(::GetLastError(), std::string(StandardOutputName));
        done += written;
    }
}

}  // namespace rtl
