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

// As many links as the kernel follows in one path before it gives up (ELOOP).
constexpr int MaxLinksFollowed = 40;

// The file that `path` finally names: while its last component is a symbolic
// link, the link's text, read from the link's directory when relative. The
// directories on the way stay as written: the temporary goes beside the final
// name, and a rename in that directory replaces exactly that name. A path
// that cannot be looked at comes back as it is, for the opening to report.
std::string followLinks(const std::string& path)
{
    std::string current = path;
    for (int followed = 0; followed < MaxLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), text, sizeof text);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof text)
            return current;
        const std::string linked(text, static_cast<std::size_t>(length));
        current = !linked.empty() && linked.front() == '/' ? linked : directoryOf(current) + linked;
    }
    raiseIoError(ELOOP, path);
}

TargetKind kindOf(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return TargetKind::RegularFile;
    if (S_ISDIR(status.st_mode))
        return TargetKind::Directory;
    return TargetKind::Other;
}

// The temporary is listed for removal on termination before it is made.
int openTemporaryBeside(const std::string& destination, std::string& temporaryPath, ListedTemporary& listed)
{
    static std::atomic<unsigned> sequence{0};
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned tag = entropy() ^ (sequence++ * 2654435761u) ^ static_cast<unsigned>(::getpid());
        temporaryPath = directoryOf(destination) + temporaryFileName(tag);
        listed.list(temporaryPath);
        const int descriptor =
            ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            return descriptor;
        const int error = errno;
        listed.unlist();
        errno = error;
        if (error != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// An error about `target` (the path as given, which the error names) whose
// code, 2 or 3 for a missing file, comes from `destination`'s directory.
[[noreturn]] void raiseFor(int error, const std::string& destination, const std::string& target)
{
    throw InOutError(ioCodeFromErrno(error, destination), target, ioCauseOfErrno(error));
}

// The errors that say the directory may not be written, as opposed to one
// that is missing or full.
bool directoryRefused(int error)
{
    return error == EACCES || error == EPERM;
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

TargetKind pathKind(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? kindOf(status) : TargetKind::Missing;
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
    destination_ = followLinks(target_);

    struct stat existing {};
    kind_ = ::stat(destination_.c_str(), &existing) == 0 ? kindOf(existing) : TargetKind::Missing;
    const std::optional<WriteMode> mode = writeModeFor(kind_);
    if (!mode)
        raiseFor(EISDIR, destination_, target_);
    mode_ = *mode;
    // Moving a new file over the target would pass over what writing into it
    // refuses: a read-only file stays as it is and the error says so, before
    // anything is created.
    const bool regular = kind_ == TargetKind::RegularFile;
    if (regular && ::access(destination_.c_str(), W_OK) != 0)
        raiseFor(errno, destination_, target_);

    if (mode_ == WriteMode::Beside) {
        const int descriptor = openTemporaryBeside(destination_, temporary_, listed_);
        if (descriptor < 0) {
            const int error = errno;
            temporary_.clear();
            if (!rewriteInPlaceInstead(kind_, directoryRefused(error), regular))
                raiseFor(error, destination_, target_);
            mode_ = WriteMode::InPlace;
        } else {
            handle_ = descriptor;
            // The new file takes the old one's permissions.
            if (regular && ::fchmod(descriptor, existing.st_mode & 07777) != 0) {
                const int error = errno;
                discard();
                raiseFor(error, destination_, target_);
            }
            return;
        }
    }
    // In place: a regular file is not emptied before commit(); a FIFO's
    // opening waits for its reader, as cp's does.
    const int descriptor = ::open(destination_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        raiseFor(errno, destination_, target_);
    handle_ = descriptor;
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
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0)
        raiseIoError(errno, target_);
    listed_.unlist();
}

void ReplacingFile::keepOldFile() noexcept
{
    if (kind_ != TargetKind::RegularFile)
        return;
    static std::atomic<unsigned> sequence{0};
    const unsigned tag = (sequence++ * 2654435761u) ^ static_cast<unsigned>(::getpid()) ^ 0x5A5A5A5Au;
    std::string name = directoryOf(destination_) + temporaryFileName(tag);
    if (::link(destination_.c_str(), name.c_str()) == 0)
        oldFile_ = std::move(name);
}

void ReplacingFile::restoreOldFile() noexcept
{
    if (!oldFile_.empty())
        ::rename(oldFile_.c_str(), destination_.c_str());
    else if (kind_ == TargetKind::Missing)
        ::unlink(destination_.c_str());
    oldFile_.clear();
}

void ReplacingFile::dropOldFile() noexcept
{
    if (!oldFile_.empty())
        ::unlink(oldFile_.c_str());
    oldFile_.clear();
}

void ReplacingFile::emptyTarget()
{
    if (::ftruncate(static_cast<int>(handle_), 0) != 0)
        raiseIoError(errno, target_);
}

void ReplacingFile::discard() noexcept
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
    handle_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    listed_.unlist();
}

std::string_view pathDelimiter() noexcept
{
    return "/";
}

}  // namespace rtl
