#include "rtl/file_io.h"

#include <atomic>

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

void ReplacingFile::commit()
{
    flush();
    closeTemporary();
    if (const int injected = faultPlan().commitErrno.exchange(0))
        raiseIoError(injected, target_);
    moveOverTarget();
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
