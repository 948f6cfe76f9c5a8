#include "rtl/file_io.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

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

}  // namespace

std::optional<WriteMode> writeModeFor(TargetKind kind) noexcept
{
    switch (kind) {
    case TargetKind::Missing:
    case TargetKind::RegularFile:
        return WriteMode::Beside;
    case TargetKind::Other:
        return WriteMode::InPlace;
    case TargetKind::Directory:
        break;
    }
    return std::nullopt;
}

bool rewriteInPlaceInstead(TargetKind kind, bool directoryRefused, bool targetWritable) noexcept
{
    return kind == TargetKind::RegularFile && directoryRefused && targetWritable;
}

std::string temporaryFileName(std::uint32_t tag)
{
    char name[32];
    std::snprintf(name, sizeof name, ".halomark-%08x.tmp", static_cast<unsigned>(tag));
    return name;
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
    if (buffer_.size() >= FlushThreshold && !holdsUntilCommit())
        flush();
}

void ReplacingFile::commit()
{
    if (mode_ == WriteMode::Beside) {
        flush();
        closeTemporary();
        if (const int injected = faultPlan().commitErrno.exchange(0))
            raiseIoError(injected, target_);
        moveOverTarget();
    } else {
        // In place the injected failure comes before the target is touched.
        if (const int injected = faultPlan().commitErrno.exchange(0))
            raiseIoError(injected, target_);
        // From here a failure loses the old contents of a regular file: there
        // is no second name to keep them under.
        if (holdsUntilCommit())
            emptyTarget();
        flush();
        closeTemporary();
    }
    committed_ = true;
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
