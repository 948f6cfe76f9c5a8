// Where a written file's bytes go: a file written beside its target and moved
// over it when complete (ReplacingFile), or the program's standard output, so
// that a file can be piped into another program. Every writer writes through
// one; the sink does the buffering.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rtl/file_io.h"

namespace rtl {

// The name the errors of standard output carry in place of a path.
inline constexpr std::string_view StandardOutputName = "standard output";

class FileSink {
public:
    // A file at `path` (UTF-8), written as ReplacingFile writes it: the
    // target is untouched until commit(). Throws InOutError as ReplacingFile.
    explicit FileSink(std::string path);
    // Standard output, written in binary (no line ends translated), in
    // pieces of 64 KiB: what a failure leaves there cannot be taken back.
    static FileSink standardOutput();

    FileSink(FileSink&&) noexcept;
    FileSink& operator=(FileSink&&) noexcept;
    ~FileSink();  // a file not committed is discarded, its target as it was

    // Appends bytes; one call is one write of ReplacingFile (its fault
    // injection counts them). Throws InOutError.
    void write(std::string_view bytes);
    // Completes the file: moves it over its target, or flushes standard
    // output. Throws InOutError.
    void commit();

    bool isStandardOutput() const noexcept { return file_ == nullptr; }
    // The path as given, or StandardOutputName.
    const std::string& name() const noexcept { return name_; }

private:
    FileSink() = default;
    void flushStandardOutput();

    std::unique_ptr<ReplacingFile> file_;  // null for standard output
    std::string name_;
    std::string buffer_;  // standard output's bytes not yet written
};

// The platform's part (file_sink_posix.cpp, file_sink_windows.cpp): writes
// every byte to standard output, unbuffered and untranslated. Throws
// InOutError naming StandardOutputName.
void writeStandardOutput(std::string_view bytes);

}  // namespace rtl
