/*
 * Reads an InputFile to its end by growing a string in 64 KiB steps, and opens a file by path to
 * read it whole.
 */
#include "rtl/file_reading.h"

namespace rtl {

namespace {

constexpr std::size_t ReadPiece = 64 * 1024;

}  // namespace

std::string readToEnd(InputFile& input)
{
    std::string bytes;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + ReadPiece);
        const std::size_t got = input.read(bytes.data() + had, ReadPiece);
        // Trimmed to the bytes actually read; a short read loops again, and only a read of 0 ends
        // it.
        bytes.resize(had + got);
        if (got == 0)
            return bytes;
    }
}

std::string readWholeFile(const std::string& path)
{
    InputFile input(path);
    return readToEnd(input);
}

}  // namespace rtl
