// Reading files on POSIX: open(2) and read(2) on descriptors.
#include "rtl/file_reading.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "rtl/errors.h"

namespace rtl {

InputFile::InputFile(const std::string& path) : handle_(-1), name_(path), owned_(true)
{
    // O_NOCTTY keeps a terminal opened here from becoming the controlling terminal; O_CLOEXEC
    // keeps the descriptor out of programs this process executes.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        raiseIoError(errno, path);
    handle_ = descriptor;
}

// Not owned, so the destructor leaves descriptor 0 open.
InputFile InputFile::standardInput() { return InputFile(STDIN_FILENO, std::string(StandardInputName), false); }

InputFile::InputFile(InputFile&& other) noexcept
    : handle_(other.handle_), name_(std::move(other.name_)), owned_(other.owned_)
{
    // -1 marks the moved-from object, so its destructor closes nothing.
    other.handle_ = -1;
}

InputFile::~InputFile()
{
    if (owned_ && handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

std::size_t InputFile::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        // A signal interrupting the read retries it; any other error throws with the file's name.
        if (errno != EINTR)
            raiseIoError(errno, name_);
    }
}

}  // namespace rtl
