// halomark-ring's line for an input/output failure: the path, what is wrong
// with it in words (rtl::ioFailureReason: as the file system shows it after
// the failure, else the kind of failure, else the system's own words) and
// the error's text, as in "cannot write out/ring.plt: the directory out does
// not exist (Invalid filename)" or "cannot write standard output: the pipe's
// reader has closed it (I/O error 32)".
#pragma once

#include <string>

#include "rtl/errors.h"

namespace cli {

enum class FileAccess { Read, Write };

// `path` (UTF-8, as given) is the file that `access` failed on with `error`,
// or rtl::StandardInputName / StandardOutputName, which are not looked at.
std::string ioFailureText(FileAccess access, const std::string& path, const rtl::InOutError& error);

}  // namespace cli
