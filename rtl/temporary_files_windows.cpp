// Temporaries on Windows: a console control handler, which Windows runs on
// a thread of its own, takes the list's lock, deletes the listed files and
// lets the default handler end the process. It keeps the lock, so the
// program's thread stops at its next change of the list or commit instead
// of making a file nobody removes. The temporaries are opened with
// FILE_SHARE_DELETE, so one still being written is deleted as its handle
// closes with the process.
#include "rtl/temporary_files.h"

#include <windows.h>

#include "rtl/temporary_files_platform.h"
#include "rtl/text.h"

namespace rtl {

namespace {

struct ListLock {
    ListLock() { ::InitializeCriticalSection(&section); }
    CRITICAL_SECTION section;
};

CRITICAL_SECTION& listLock()
{
    static ListLock lock;
    return lock.section;
}

BOOL WINAPI onConsoleControl(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        ::EnterCriticalSection(&listLock());  // never left: the process ends
        removeListedTemporaries();
        break;
    default:
        break;
    }
    return FALSE;  // the next handler, the default one, ends the process
}

}  // namespace

namespace temporary_files {

NativePath nativePath(const std::string& path)
{
    const std::u16string wide = utf8ToUtf16(path);
    return NativePath(wide.begin(), wide.end());
}

void removeNative(const NativePath::value_type* path) noexcept { ::DeleteFileW(path); }

}  // namespace temporary_files

void removeTemporariesOnTermination()
{
    listLock();
    ::SetConsoleCtrlHandler(onConsoleControl, TRUE);
}

TerminationHeld::TerminationHeld() { ::EnterCriticalSection(&listLock()); }

TerminationHeld::~TerminationHeld() { ::LeaveCriticalSection(&listLock()); }

}  // namespace rtl
