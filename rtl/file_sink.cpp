/*
 * Sends bytes to a ReplacingFile, which buffers them itself, or to a standard output buffer
 * written out at 64 KiB and at commit().
 */
#include "rtl/file_sink.h"

namespace rtl {

namespace {

constexpr std::size_t StandardOutputPiece = 64 * 1024;

}  // namespace

FileSink::FileSink(std::string path)
    : file_(std::make_unique<ReplacingFile>(path)), name_(std::move(path))
{
}

FileSink FileSink::standardOutput()
{
    FileSink sink;
    sink.name_ = StandardOutputName;
    return sink;
}

FileSink::FileSink(FileSink&&) noexcept = default;
FileSink& FileSink::operator=(FileSink&&) noexcept = default;
FileSink::~FileSink() = default;

void FileSink::write(std::string_view bytes)
{
    if (file_) {
        file_->write(bytes);
        return;
    }
    buffer_.append(bytes);
    // A single write larger than 64 KiB goes out whole in one flush.
    if (buffer_.size() >= StandardOutputPiece)
        flushStandardOutput();
}

void FileSink::commit()
{
    if (file_)
        file_->commit();
    else
        flushStandardOutput();
}

void FileSink::flushStandardOutput()
{
    // Emptied first: after a failure nothing is written twice.
    const std::string bytes = std::move(buffer_);
    // A moved-from string's contents are unspecified; clear() makes the buffer certainly empty.
    buffer_.clear();
    writeStandardOutput(bytes);
}

}  // namespace rtl
