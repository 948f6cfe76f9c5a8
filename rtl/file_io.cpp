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

constexpr std::size_t FlushThreshold = 64 * 1024;

struct FaultPlan {
    std::atomic<int> writesUntilFailure{0};
    std::atomic<int> writeErrno{0};
    std::atomic<int> commitErrno{0};
};

FaultPlan& faultPlan()
{
    static FaultPlan plan;
    return plan;
}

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
    descriptor_ = openTemporaryBeside(target_, temporary_);
    if (descriptor_ < 0)
        raiseIoError(errno, target_);
    if (exists && ::fchmod(descriptor_, existing.st_mode & 07777) != 0) {
        const int error = errno;
        discard();
        raiseIoError(error, target_);
    }
}

ReplacingFile::~ReplacingFile()
{
    if (!committed_)
        discard();
}

void ReplacingFile::write(std::string_view bytes)
{
    FaultPlan& plan = faultPlan();
    if (plan.writesUntilFailure.load() > 0 && --plan.writesUntilFailure == 0)
        raiseIoError(plan.writeErrno.exchange(0), target_);
    buffer_.append(bytes);
    if (buffer_.size() >= FlushThreshold)
        flush();
}

void ReplacingFile::flush()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t written = ::write(descriptor_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            raiseIoError(errno, target_);
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void ReplacingFile::commit()
{
    flush();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0)
        raiseIoError(errno, target_);
    if (const int injected = faultPlan().commitErrno.exchange(0))
        raiseIoError(injected, target_);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        raiseIoError(errno, target_);
    committed_ = true;
}

void ReplacingFile::discard() noexcept
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    ::unlink(temporary_.c_str());
}

namespace fault_injection {

void failNthWrite(int n, int errnoValue)
{
    faultPlan().writeErrno = errnoValue;
    faultPlan().writesUntilFailure = n;
}

void failNextCommit(int errnoValue) { faultPlan().commitErrno = errnoValue; }

void clear()
{
    faultPlan().writesUntilFailure = 0;
    faultPlan().writeErrno = 0;
    faultPlan().commitErrno = 0;
}

}  // namespace fault_injection

}  // namespace rtl
