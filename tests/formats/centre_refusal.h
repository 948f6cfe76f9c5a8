// A centre file refused at its bad line: the check the centre reader tests share.
#pragma once

#include <gtest/gtest.h>
#include <string>

#include "formats/formats.h"

namespace format_test {

// Reading `path` throws InputError naming `path` and `line` first, with
// `reason` in its text.
inline void expectRefusedAt(const std::string& path, std::size_t line, const char* reason)
{
    try {
        formats::readCentres(path);
        ADD_FAILURE() << "read a bad file";
    } catch (const formats::InputError& error) {
        EXPECT_EQ(error.line(), line) << error.what();
        EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).rfind(path + ":" + std::to_string(line) + ": ", 0), 0u) << error.what();
    }
}

}  // namespace format_test
