// A standard stream (descriptor 0 or 1) pointed at a file for the life of
// the object, then put back: what a program reads from a pipe or writes into
// one, without a second process.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace format_test {

class RedirectedStream {
public:
    // `descriptor` 0 (read from `path`) or 1 (written into `path`, emptied first).
    RedirectedStream(int descriptor, const std::string& path)
        : descriptor_(descriptor), saved_((std::fflush(stdout), ::dup(descriptor)))
    {
        const int file = descriptor == 0 ? ::open(path.c_str(), O_RDONLY | Binary)
                                         : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | Binary, 0644);
        ::dup2(file, descriptor);
        ::close(file);
    }
    ~RedirectedStream()
    {
        std::fflush(stdout);
        ::dup2(saved_, descriptor_);
        ::close(saved_);
    }
    RedirectedStream(const RedirectedStream&) = delete;
    RedirectedStream& operator=(const RedirectedStream&) = delete;

private:
    // Bytes as they are: Windows would otherwise turn LF into CR LF.
#ifdef O_BINARY
    static constexpr int Binary = O_BINARY;
#else
    static constexpr int Binary = 0;
#endif
    int descriptor_;
    int saved_;
};

}  // namespace format_test
