#include "rtl/file_io.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "rtl/errors.h"

namespace rtl {

namespace {

constexpr std::size_t FlushThreshold = 64 * 1024;

struct FaultPlan {
    std::atomic<int> writesUntilFailure{0};
    std::atomic<int> writeErrno{0};
    std::atomic<int> commitErrno{0};
    std::atomic<int> commitsUntilFailure{0};  // the commit that fails, counted down
};


FaultPlan& faultPlan()
{
    static FaultPlan plan;
    return plan;
}

// The errno of the commit that is planned to fail now, or 0.
int injectedCommitFailure()
{
    FaultPlan& plan = faultPlan();
    if (plan.commitsUntilFailure.load() > 0 && --plan.commitsUntilFailure == 0)
        return plan.commitErrno.exchange(0);
    return 0;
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
    ReplacementBatch* batch = ReplacementBatch::current();
    const bool waits = mode_ == WriteMode::Beside || holdsUntilCommit();
    if (batch == nullptr || !waits) {
        finishCommit();
        return;
    }
    if (mode_ == WriteMode::Beside) {
        flush();
        closeTemporary();
    }
    batch->pending_.push_back(handOver());
    committed_ = true;  // what is left here is empty
}

void ReplacingFile::finishCommit()
{
    if (mode_ == WriteMode::Beside) {
        if (handle_ != -1) {  // not yet closed by a batch's commit()
            flush();
            closeTemporary();
        }
        if (const int injected = injectedCommitFailure())
            raiseIoError(injected, target_);
        moveOverTarget();
    } else {
        // In place the injected failure comes before the target is touched.
        if (const int injected = injectedCommitFailure())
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

std::unique_ptr<ReplacingFile> ReplacingFile::handOver()
{
    std::unique_ptr<ReplacingFile> file(new ReplacingFile);
    file->target_ = target_;
    file->destination_ = std::move(destination_);
    file->kind_ = kind_;
    file->mode_ = mode_;
    file->temporary_ = std::exchange(temporary_, {});
    file->handle_ = std::exchange(handle_, -1);
    file->buffer_ = std::move(buffer_);
    file->listed_ = std::move(listed_);
    return file;
}

namespace {

thread_local ReplacementBatch* currentBatch = nullptr;

}  // namespace

ReplacementBatch::ReplacementBatch() : outer_(currentBatch) { currentBatch = this; }

ReplacementBatch::~ReplacementBatch()
{
    currentBatch = outer_;
    pending_.clear();  // each file not moved removes its temporary
}

ReplacementBatch* ReplacementBatch::current() noexcept { return currentBatch; }

void ReplacementBatch::commit()
{
    const TerminationHeld held;
    std::size_t moved = 0;
    try {
        for (; moved < pending_.size(); ++moved) {
            ReplacingFile& file = *pending_[moved];
            if (file.mode_ == WriteMode::Beside)
                file.keepOldFile();
            file.finishCommit();
        }
    } catch (...) {
        // The file that failed is still the old one, beside its second name;
        // the files moved before it go back to what they were.
        pending_[moved]->dropOldFile();
        while (moved > 0)
            pending_[--moved]->restoreOldFile();
        throw;
    }
    for (std::unique_ptr<ReplacingFile>& file : pending_)
        file->dropOldFile();
    pending_.clear();
}

namespace fault_injection {

void failNthWrite(int n, int errnoValue)
{
    faultPlan().writeErrno = errnoValue;
    faultPlan().writesUntilFailure = n;
}

void failNextCommit(int errnoValue) { failNthCommit(1, errnoValue); }

void failNthCommit(int n, int errnoValue)
{
    faultPlan().commitErrno = errnoValue;
    faultPlan().commitsUntilFailure = n;
}

void clear()
{
    faultPlan().writesUntilFailure = 0;
    faultPlan().writeErrno = 0;
    faultPlan().commitErrno = 0;
    faultPlan().commitsUntilFailure = 0;
}

}  // namespace fault_injection

}  // namespace rtl
