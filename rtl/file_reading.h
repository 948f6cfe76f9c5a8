// Files read from their start to their end, in pieces or whole, and the
// program's standard input read the same way. Paths are UTF-8 on every
// platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// The name the errors of standard input carry in place of a path.
inline constexpr std::string_view StandardInputName = "standard input";

class InputFile {
public:
    // Opens the file at `path` (UTF-8) for reading. Throws InOutError (a
    // missing file is code 2, a missing directory 3).
    explicit InputFile(const std::string& path);
    // The process's standard input, in binary (no line ends translated).
    static InputFile standardInput();

    InputFile(InputFile&& other) noexcept;
    InputFile& operator=(InputFile&&) = delete;
    InputFile(const InputFile&) = delete;
    ~InputFile();  // closes a file it opened; standard input stays open

    // Reads up to `size` bytes into `buffer`; 0 only at the end. Throws
    // InOutError (reading a directory is code 5).
    std::size_t read(char* buffer, std::size_t size);

    // The path as given, or StandardInputName.
    const std::string& name() const noexcept { return name_; }

private:
    InputFile(std::intptr_t handle, std::string name, bool owned) noexcept
        : handle_(handle), name_(std::move(name)), owned_(owned)
    {
    }

    std::intptr_t handle_;  // the descriptor or handle; -1 once moved from
    std::string name_;
    bool owned_;
};

// Everything from `input`'s position to its end. Throws InOutError.
std::string readToEnd(InputFile& input);
// The whole file at `path`. Throws InOutError.
std::string readWholeFile(const std::string& path);

}  // namespace rtl
