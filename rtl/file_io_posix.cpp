// Files on POSIX: open, read, write, rename and unlink on descriptors.
#include "rtl/file_io.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "rtl/errors.h"

namespace rtl {

namespace {

std::string directoryOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

int openTemporaryBeside(const std::string& target, std::string& temporaryPath)
{
    static std::atomic<unsigned> sequence{0};
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned tag = entropy() ^ (sequence++ * 2654435761u) ^ static_cast<unsigned>(::getpid());
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", tag);
        temporaryPath = directoryOf(target) + "." + fileNameOf(target) + suffix;
        const int descriptor =
            ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string executableDirectory()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length < 0)
        raiseIoError(errno, "/proc/self/exe");
    return directoryOf(std::string(buffer, static_cast<std::size_t>(length)));
}

std::size_t readExistingFile(const std::string& path, void* buffer, std::size_t size)
{
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        raiseIoError(errno, path);
    std::size_t total = 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (total < size) {
        const ssize_t got = ::read(descriptor, bytes + total, size - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(descriptor);
            raiseIoError(error, path);
        }
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    if (::close(descriptor) != 0)
        raiseIoError(errno, path);
    return total;
}

ReplacingFile::ReplacingFile(std::string targetPath) : target_(std::move(targetPath))
{
    // Moving a new file over the target would pass over what writing into it
    // refuses: a read-only file or a directory stays as it is and the error
    // says so, before anything is created. The new file takes the old one's
    // permissions.
    struct stat existing {};
    const bool exists = ::stat(target_.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        raiseIoError(EISDIR, target_);
    if (exists && ::access(target_.c_str(), W_OK) != 0)
        raiseIoError(errno, target_);
    const int descriptor = openTemporaryBeside(target_, temporary_);
    if (descriptor < 0)
        raiseIoError(errno, target_);
    handle_ = descriptor;
    if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
        const int error = errno;
        discard();
        raiseIoError(error, target_);
    }
}

void ReplacingFile::flush()
{
    const int descriptor = static_cast<int>(handle_);
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t written = ::write(descriptor, buffer_.data() + done, buffer_.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            raiseIoError(errno, target_);
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void ReplacingFile::closeTemporary()
{
    const int descriptor = static_cast<int>(handle_);
    handle_ = -1;
    if (::close(descriptor) != 0)
        raiseIoError(errno, target_);
}

void ReplacingFile::moveOverTarget()
{
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        raiseIoError(errno, target_);
}

void ReplacingFile::discard() noexcept
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
    ::unlink(temporary_.c_str());
}

}  // namespace rtl
