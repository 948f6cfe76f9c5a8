// File access with the platform's input/output error. Files are never
// half-written: ReplacingFile writes a temporary file beside its target and
// moves it over the target only when everything has been written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/temporary_files.h"

namespace rtl {

// The platform's part of this header is in file_io_posix.cpp and
// file_io_windows.cpp; file_io.cpp holds what both share.

// The directory of the running executable, ending in "/".
std::string executableDirectory();

// The platform's own separator of a path's parts: "/" on POSIX, "\" on
// Windows, where it is what a user sees and types.
std::string_view pathDelimiter() noexcept;

// Opens an existing file for reading and writing (so a read-only file is
// refused, as the platform does), reads up to `size` bytes into `buffer` and
// closes it. Returns how many bytes were read. Throws InOutError.
std::size_t readExistingFile(const std::string& path, void* buffer, std::size_t size);

// What a target path finally names, once its symbolic links are followed.
enum class TargetKind {
    Missing,      // nothing yet: the file is created
    RegularFile,
    Directory,
    Other,        // a FIFO, a device or a socket
};

// What `path` (UTF-8) finally names, its symbolic links followed; Missing
// when nothing is there or it cannot be looked at. Windows shows no FIFO,
// device or socket this way: there a path is missing, a directory or a file.
TargetKind pathKind(const std::string& path);

// How a ReplacingFile writes its target.
enum class WriteMode {
    Beside,   // a temporary file beside the target, moved over it when complete
    InPlace,  // into the target itself, as cp writes an existing file
};

// The way to write a target of `kind`, or nothing for a directory, which is
// refused. A regular file is replaced by a new one beside it, even when it
// has other hard links: the name written to gets the new file, the other
// names keep the old one, and a failure leaves the old contents whole. A
// FIFO, device or socket is never replaced by a regular file: it is written
// into.
std::optional<WriteMode> writeModeFor(TargetKind kind) noexcept;

// Whether a target of `kind`, whose temporary could not be created beside it,
// is rewritten in place instead: only an existing regular file that may be
// written (`targetWritable`), when the directory refused the new name
// (`directoryRefused`: permission, not a missing directory or a full disk).
bool rewriteInPlaceInstead(TargetKind kind, bool directoryRefused, bool targetWritable) noexcept;

// The name of a temporary file beside a target, from a random `tag`: the
// same length (22 bytes) for every target, so that a target whose name takes
// all that the file system allows still has room for its temporary.
std::string temporaryFileName(std::uint32_t tag);

class ReplacingFile {
public:
    // Prepares writing `targetPath` (UTF-8 on POSIX). A symbolic link is
    // followed to the file it finally names, which is written, and stays a
    // link. How the file is written is writeModeFor()'s choice: a regular or
    // missing file through a temporary beside it, which gets the permissions
    // of the file it replaces; a FIFO or device in place (opening a FIFO waits
    // for its reader). A writable regular file in a directory that may not be
    // written is rewritten in place: its old contents stay until commit(),
    // which empties it and writes the new ones, so they are lost only if that
    // write fails. Throws InOutError (a missing directory is code 3; a target
    // that is read-only or a directory is code 5) and then nothing has been
    // created.
    explicit ReplacingFile(std::string targetPath);
    ~ReplacingFile();  // removes the temporary file unless commit() succeeded

    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Appends bytes. Buffered: an error of the disk may surface only at a
    // later write or at commit(). Throws InOutError.
    void write(std::string_view bytes);

    // Flushes, closes and moves the file over the target. Throws InOutError;
    // after a failure the target is as it was before, except when it is
    // written in place: then it holds what had been written. While a
    // ReplacementBatch is open on this thread, the file is completed and
    // handed to the batch, which moves it (or rewrites a regular file in
    // place) with the others; a FIFO or device has had its bytes already.
    void commit();

    const std::string& targetPath() const noexcept { return target_; }
    WriteMode writeMode() const noexcept { return mode_; }

private:
    friend class ReplacementBatch;
    ReplacingFile() = default;  // empty, for handOver()

    // commit()'s work once the file is complete: the move, or the rewrite in place.
    void finishCommit();
    // A new ReplacingFile that takes over this one's file; this one is left empty.
    std::unique_ptr<ReplacingFile> handOver();

    // For a batch, the platform's part: before the move, a second name (a
    // hard link beside it) for the file the move replaces, if there is one
    // and the file system allows it; after a later failure, that file back
    // under its name (or the target removed, where there was none); after
    // success, the second name removed. None of them throws.
    void keepOldFile() noexcept;
    void restoreOldFile() noexcept;
    void dropOldFile() noexcept;

    // The platform's part: writes out buffer_; closes the temporary file (the
    // target's, written in place); moves it over the target; empties a target
    // written in place; closes and removes it.
    void flush();
    void closeTemporary();
    void moveOverTarget();
    void emptyTarget();
    void discard() noexcept;

    // A regular file rewritten in place keeps its old contents until commit().
    bool holdsUntilCommit() const noexcept { return mode_ == WriteMode::InPlace && kind_ == TargetKind::RegularFile; }

    std::string target_;       // as given, for the errors
    std::string destination_;  // the file the target finally names
    TargetKind kind_ = TargetKind::Missing;
    WriteMode mode_ = WriteMode::Beside;
    std::string temporary_;    // empty when written in place
    std::intptr_t handle_ = -1;  // the temporary file's descriptor or handle; -1 when closed
    std::string buffer_;
    bool committed_ = false;
    ListedTemporary listed_;   // temporary_ on the list that a termination removes
    std::string oldFile_;      // keepOldFile()'s second name of the replaced file; empty when none
};

// Several files replaced together or not at all: a file committed while the
// batch is open on this thread is complete beside its target, and stays
// there until the batch's commit() moves every one over its target. A batch
// destroyed without commit() (a write that failed, an exception) removes
// them all and leaves every target as it was; so does a termination signal
// (see temporary_files.h). Batches nest: a file goes to the innermost.
class ReplacementBatch {
public:
    ReplacementBatch();
    ~ReplacementBatch();
    ReplacementBatch(const ReplacementBatch&) = delete;
    ReplacementBatch& operator=(const ReplacementBatch&) = delete;

    // Moves the files over their targets in the order they were committed,
    // with termination held so that a signal cannot stop it half-way.
    // Throws InOutError whose path() is the target that failed; the files
    // moved before it are moved back (each replaced file was kept under a
    // second name, a hard link, where the file system has them), the others
    // are removed. A regular file rewritten in place cannot be given back.
    void commit();

    // The batch files are handed to now, or nullptr.
    static ReplacementBatch* current() noexcept;

private:
    friend class ReplacingFile;
    std::vector<std::unique_ptr<ReplacingFile>> pending_;
    ReplacementBatch* outer_;
};

// Test seam: makes the n-th ReplacingFile::write call (counted from 1 after
// the call), or the next commit's move, fail with the given errno. One plan
// at a time; a failure that fired clears its part of the plan.
namespace fault_injection {
void failNthWrite(int n, int errnoValue);
void failNextCommit(int errnoValue);
void failNthCommit(int n, int errnoValue);  // the n-th commit's move from now, counted from 1
void clear();
}  // namespace fault_injection

}  // namespace rtl
